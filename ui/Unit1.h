#pragma once

#include "fortune/DrawController.h"
#include "fortune/FortuneView.h"

#include "vcl/Bevel.h"
#include "vcl/Button.h"
#include "vcl/Form.h"
#include "vcl/Image.h"
#include "vcl/Label.h"
#include "vcl/Panel.h"

#include <string>
#include <string_view>

// The main window. Its layout is the form definition TFORM1; it carries out
// the fortune view operations on its controls, and hands its two events to the
// draw controller.
class TForm1 : public vcl::TForm, public fortune::TFortuneView {
public:
    // The first press seeds the draw from the calendar clock, or from the
    // clock a test gives.
    explicit TForm1(vcl::TComponent* Owner, fortune::TDrawController::TClock clock = fortune::ClockSeconds);

    vcl::TBevel* Bevel1 = nullptr;
    vcl::TLabel* label = nullptr;
    vcl::TPanel* Panel1 = nullptr;
    vcl::TImage* title = nullptr;
    vcl::TImage* Image1 = nullptr;
    vcl::TImage* Image2 = nullptr;
    vcl::TImage* Image3 = nullptr;
    vcl::TImage* Image4 = nullptr;
    vcl::TImage* Image5 = nullptr;
    vcl::TImage* Image6 = nullptr;
    vcl::TImage* Image7 = nullptr;
    vcl::TImage* Image8 = nullptr;
    vcl::TButton* Button1 = nullptr;

    void FormCreate(vcl::TComponent* Sender);
    void Button1Click(vcl::TComponent* Sender);

    void SetControlVisible(fortune::TFortuneControl control, bool visible) override;
    void SetControlCaption(fortune::TFortuneControl control, const std::string& text) override;
    void SetControlShowHint(fortune::TFortuneControl control, bool show) override;
    void SetControlColor(fortune::TFortuneControl control, fortune::TColorNumber color) override;
    void SetControlFontSize(fortune::TFortuneControl control, int points) override;
    void RequestClose() override;

private:
    // Tells a screen reader, through the button that holds the focus, what the
    // window now shows.
    void DescribeWindowOnButton();
    vcl::TControl& ControlOf(fortune::TFortuneControl control);
    template <class T>
    T* Field(std::string_view name);

    fortune::TDrawController drawController_;
};

extern TForm1* Form1;

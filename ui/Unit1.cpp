#include "ui/Unit1.h"

#include "vcl/Exceptions.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

TForm1* Form1 = nullptr;

namespace {

using fortune::TFortuneControl;

// The window's pictures, each with the name the form definition gives it, in the order a
// description reads them: the title, then the pictures of fortunes 1 to 8.
struct PictureField {
    vcl::TImage* TForm1::*field;
    TFortuneControl control;
};
constexpr PictureField kPictures[] = {
    {&TForm1::title, TFortuneControl::title},
    {&TForm1::Image1, TFortuneControl::Image1},
    {&TForm1::Image2, TFortuneControl::Image2},
    {&TForm1::Image3, TFortuneControl::Image3},
    {&TForm1::Image4, TFortuneControl::Image4},
    {&TForm1::Image5, TFortuneControl::Image5},
    {&TForm1::Image6, TFortuneControl::Image6},
    {&TForm1::Image7, TFortuneControl::Image7},
    {&TForm1::Image8, TFortuneControl::Image8},
};

} // namespace

TForm1::TForm1(vcl::TComponent* Owner, fortune::TDrawController::TClock clock)
    : vcl::TForm(Owner), drawController_(*this, std::move(clock))
{
    ReadDefinition("TForm1",
                   {
                       {"FormCreate", [this](vcl::TComponent* sender) { FormCreate(sender); }},
                       {"Button1Click", [this](vcl::TComponent* sender) { Button1Click(sender); }},
                   });
    Bevel1 = Field<vcl::TBevel>("Bevel1");
    label = Field<vcl::TLabel>("label");
    Panel1 = Field<vcl::TPanel>("Panel1");
    for (const PictureField& picture : kPictures)
        this->*picture.field = Field<vcl::TImage>(fortune::ControlName(picture.control));
    Button1 = Field<vcl::TButton>("Button1");
}

template <class T>
T* TForm1::Field(std::string_view name)
{
    if (auto* field = dynamic_cast<T*>(FindComponent(name)))
        return field;
    throw vcl::EReadError("フォーム定義にコンポーネント " + std::string(name) + " がありません");
}

void TForm1::FormCreate(vcl::TComponent*)
{
    drawController_.FormCreate();
    DescribeWindowOnButton();
}

void TForm1::Button1Click(vcl::TComponent*)
{
    drawController_.Button1Click();
    DescribeWindowOnButton();
}

// The shown picture's name (its grade and what it shows), the message and the
// cat's name, a line each; a part the window lacks, and the message's empty
// lines, are left out (a speech server takes an empty line for the end of a
// paragraph and speaks the rest as another utterance).
void TForm1::DescribeWindowOnButton()
{
    std::string description;
    const auto addLine = [&description](std::string_view line) {
        if (line.empty())
            return;
        if (!description.empty())
            description += '\n';
        description += line;
    };
    for (const PictureField& field : kPictures) {
        const vcl::TImage& picture = *(this->*field.field);
        if (!picture.Visible())
            continue;
        addLine(picture.AccessibleText());
        // Split by hand: a string stream's locale machinery alone would cost
        // the start-up a few hundred KiB of memory.
        const std::string message = label->AccessibleText();
        for (std::size_t start = 0; start <= message.size();) {
            const std::size_t end = std::min(message.find('\n', start), message.size());
            addLine(std::string_view(message).substr(start, end - start));
            start = end + 1;
        }
        addLine(picture.Hint());
    }
    Button1->SetAccessibleDescription(description);
}

vcl::TControl& TForm1::ControlOf(fortune::TFortuneControl control)
{
    if (control == fortune::TFortuneControl::Form1)
        return *this;
    return *Field<vcl::TControl>(fortune::ControlName(control));
}

void TForm1::SetControlVisible(fortune::TFortuneControl control, bool visible)
{
    ControlOf(control).SetVisible(visible);
}

void TForm1::SetControlCaption(fortune::TFortuneControl control, const std::string& text)
{
    ControlOf(control).SetCaption(text);
}

void TForm1::SetControlShowHint(fortune::TFortuneControl control, bool show) { ControlOf(control).SetShowHint(show); }

void TForm1::SetControlColor(fortune::TFortuneControl control, fortune::TColorNumber color)
{
    ControlOf(control).SetColor(vcl::TColor(color));
}

void TForm1::SetControlFontSize(fortune::TFortuneControl control, int points)
{
    ControlOf(control).Font().SetSize(points);
}

void TForm1::RequestClose() { Close(); }

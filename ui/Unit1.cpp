#include "ui/Unit1.h"

#include "vcl/Exceptions.h"

#include <sstream>
#include <utility>

TForm1* Form1 = nullptr;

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
    title = Field<vcl::TImage>("title");
    Image1 = Field<vcl::TImage>("Image1");
    Image2 = Field<vcl::TImage>("Image2");
    Image3 = Field<vcl::TImage>("Image3");
    Image4 = Field<vcl::TImage>("Image4");
    Image5 = Field<vcl::TImage>("Image5");
    Image6 = Field<vcl::TImage>("Image6");
    Image7 = Field<vcl::TImage>("Image7");
    Image8 = Field<vcl::TImage>("Image8");
    Button1 = Field<vcl::TButton>("Button1");
}

template <class T>
T* TForm1::Field(const char* name)
{
    if (auto* field = dynamic_cast<T*>(FindComponent(name)))
        return field;
    throw vcl::EReadError(std::string("フォーム定義にコンポーネント ") + name + " がありません");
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
    const auto addLine = [&description](const std::string& line) {
        if (line.empty())
            return;
        if (!description.empty())
            description += '\n';
        description += line;
    };
    for (vcl::TImage* picture : {title, Image1, Image2, Image3, Image4, Image5, Image6, Image7, Image8}) {
        if (!picture->Visible())
            continue;
        addLine(picture->AccessibleText());
        std::istringstream message(label->AccessibleText());
        for (std::string line; std::getline(message, line);)
            addLine(line);
        addLine(picture->Hint());
    }
    Button1->SetAccessibleDescription(description);
}

vcl::TControl& TForm1::ControlOf(fortune::TFortuneControl control)
{
    if (control == fortune::TFortuneControl::Form1)
        return *this;
    return *Field<vcl::TControl>(std::string(fortune::ControlName(control)).c_str());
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

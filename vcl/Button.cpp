#include "vcl/Button.h"

#include "vcl/Events.h"
#include "vcl/qt/ButtonWidget.h"

#include <QString>

namespace vcl {

TButton::TButton(TComponent* owner) : TWinControl(owner)
{
    SetHandle(qt::CreateButtonWidget(*this));
    SetTabStop(true);
    RegisterCaptionProperty();
    RegisterEvent("OnClick", &OnClick);
}

void TButton::Click()
{
    RunEvent([this] {
        if (OnClick)
            OnClick(this);
    });
}

void TButton::CaptionChanged() { qt::SetButtonText(*Handle(), QString::fromStdString(Caption())); }

} // namespace vcl

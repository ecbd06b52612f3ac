/*
 * Puts a platform push button behind a control, with clicks going to OnClick and caption changes
 * to the widget.
 */
#include "vcl/Button.h"

#include "vcl/EventBarrier.h"

#include <QString>

namespace vcl {

TButton::TButton(TComponent* owner) : TWinControl(owner)
{
    SetHandle(widgetset::CreateButtonWidget(*this));
    // Comes after SetHandle, which makes the widget unfocusable.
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

void TButton::CaptionChanged() { widgetset::SetButtonText(*Handle(), QString::fromStdString(Caption())); }

} // namespace vcl

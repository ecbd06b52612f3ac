#pragma once

#include "vcl/Control.h"

namespace vcl {

// A standard push button. Enter (without Shift, Ctrl or Alt) and Space press
// it while it has the focus, when it is drawn as the default button.
class TButton : public TWinControl {
public:
    explicit TButton(TComponent* owner);

    // Raises OnClick, as a mouse click or key press on the button does.
    void Click();
    TNotifyEvent OnClick;

protected:
    void CaptionChanged() override;
};

} // namespace vcl

#pragma once

#include "vcl/qt/Widget.h"

class QString;

namespace vcl {
class TButton;
}

namespace vcl::qt {

// A push button that presses the control: a click, Space, or Enter without
// Shift, Ctrl or Alt.
WidgetHandle CreateButtonWidget(TButton& button);
void SetButtonText(QWidget& button, const QString& text);

} // namespace vcl::qt

#pragma once

class QString;

namespace vcl::qt {

// A modal box with the error icon and one OK button, showing the text as it
// stands (never as markup). The error box belongs to the active window, which
// is active again once the box has gone; the fault box belongs to none.
void ShowErrorBox(const QString& caption, const QString& text);
void ShowFaultBox(const QString& caption, const QString& text);

} // namespace vcl::qt

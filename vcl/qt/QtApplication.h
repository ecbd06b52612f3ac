#pragma once

#include <memory>
#include <string>

class QApplication;
class QIcon;

// What the application object asks of Qt's.
namespace vcl::qt {

struct QtApplicationDeleter {
    void operator()(QApplication* application) const;
};
using QtApplicationHandle = std::unique_ptr<QApplication, QtApplicationDeleter>;

// Qt's application object, made before any widget. It keeps argc and argv.
// Where no display opens, the program ends here, with one line on stderr
// naming the display, and exit code 1.
QtApplicationHandle CreateQtApplication(int& argc, char** argv);
// One line on stderr, after the program's name as a terminal shows it. The
// second form allocates nothing.
void PrintNotice(const char* programPath, const std::string& text);
void PrintNotice(const char* programPath, const char* text) noexcept;
// Handles events until the loop is told to exit.
void RunEventLoop();
void SetApplicationIcon(const QIcon& icon);
// Lets go of the mouse a widget holds, so that a box can take the clicks.
void ReleaseMouseGrab();
// Hides the pop-ups and tooltips still open.
void HidePopups();

} // namespace vcl::qt

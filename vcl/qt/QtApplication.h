#pragma once

#include <memory>

class QApplication;
class QIcon;

// What the application object asks of Qt's.
namespace vcl::qt {

struct QtApplicationDeleter {
    void operator()(QApplication* application) const;
};
using QtApplicationHandle = std::unique_ptr<QApplication, QtApplicationDeleter>;

// Qt's application object, made before any widget. It keeps argc and argv.
QtApplicationHandle CreateQtApplication(int& argc, char** argv);
// Handles events until the loop is told to exit.
void RunEventLoop();
void SetApplicationIcon(const QIcon& icon);
// Lets go of the mouse a widget holds, so that a box can take the clicks.
void ReleaseMouseGrab();
// Hides the pop-ups and tooltips still open.
void HidePopups();

} // namespace vcl::qt

#include "vcl/qt/QtApplication.h"

#include <QApplication>
#include <QIcon>
#include <QWidget>

namespace vcl::qt {

void QtApplicationDeleter::operator()(QApplication* application) const { delete application; }

QtApplicationHandle CreateQtApplication(int& argc, char** argv)
{
    // Qt takes the whole part of the desktop's scale as the device pixel ratio, and forms
    // scale themselves by the pixels per inch that remain: 192 dpi is ratio 2 at 96, 240
    // is ratio 2 at 120, and 120 or 144 stay at ratio 1.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Floor);
    return QtApplicationHandle(new QApplication(argc, argv));
}

void RunEventLoop() { QApplication::exec(); }

void SetApplicationIcon(const QIcon& icon) { QApplication::setWindowIcon(icon); }

void ReleaseMouseGrab()
{
    if (QWidget* grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
}

void HidePopups()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->windowType() == Qt::Popup || widget->windowType() == Qt::ToolTip)
            widget->hide();
}

} // namespace vcl::qt

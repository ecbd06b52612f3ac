#include "vcl/qt/QtApplication.h"

#include <QApplication>
#include <QIcon>
#include <QWidget>

namespace vcl::qt {

void QtApplicationDeleter::operator()(QApplication* application) const { delete application; }

QtApplicationHandle CreateQtApplication(int& argc, char** argv)
{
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

#include "vcl/qt/QtApplication.h"

#include "vcl/qt/KeyRepeat.h"

#include <QApplication>
#include <QIcon>
#include <QWidget>

#include <cstdio>

#include <cstdlib>
#include <string>
#include <vector>

namespace vcl::qt {
namespace {

// What Qt said while it opened the display: kept back until it is known
// whether it could, then passed on as it would have been.
struct HeldMessage {
    QtMsgType type;
    std::string category;
    QString text;
};

struct DisplayOpening {
    const char* programPath;
    QtMessageHandler passOn = nullptr;
    std::vector<HeldMessage> held;
};

DisplayOpening* opening = nullptr;

// The display the platform Qt takes would have opened, in the words of the
// one line that says it could not.
std::string UnopenedDisplay()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    const QByteArray x11 = qgetenv("DISPLAY");
    const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
    if (platform.startsWith("wayland"))
        return "Wayland display " + (wayland.isEmpty() ? std::string("wayland-0") : wayland.toStdString());
    if (!platform.isEmpty() && platform != "xcb")
        return "display of the platform \"" + platform.toStdString() + '"';
    if (!x11.isEmpty())
        return "display " + x11.toStdString();
    if (!wayland.isEmpty())
        return "display: DISPLAY is not set and Wayland display " + wayland.toStdString() + " does not answer";
    return "display: neither DISPLAY nor WAYLAND_DISPLAY is set";
}

// Qt ends a program whose display it cannot open with an abort and advice
// that does not apply; this one ends with one line and exit code 1.
void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg) {
        PrintNotice(opening->programPath, "cannot open " + UnopenedDisplay());
        std::_Exit(1);
    }
    opening->held.push_back({type, context.category ? context.category : "", text});
}

// Qt takes the whole part of the desktop's scale as the device pixel ratio, and forms
// scale themselves by the pixels per inch that remain: 192 dpi is ratio 2 at 96, 240 is
// ratio 2 at 120, and 120 or 144 stay at ratio 1. A desktop that names each screen's
// factor (Plasma on X11 exports QT_SCREEN_SCALE_FACTORS with Xft.dpi at 96 times it) has
// given the whole scale as the ratio, fraction and all; rounded, Qt would also raise the
// logical dpi by the fraction of Xft.dpi it rounded off, and the form would scale twice.
// Unrounded, the dpi that remains is 96, as in any Qt program there.
Qt::HighDpiScaleFactorRoundingPolicy ScaleFactorRoundingPolicy()
{
    return qEnvironmentVariableIsEmpty("QT_SCREEN_SCALE_FACTORS") ? Qt::HighDpiScaleFactorRoundingPolicy::Floor
                                                                  : Qt::HighDpiScaleFactorRoundingPolicy::PassThrough;
}

} // namespace

void PrintNotice(const char* programPath, const std::string& text)
{
    const std::string path(programPath);
    std::fprintf(stderr, "%s: %s\n", path.substr(path.find_last_of('/') + 1).c_str(), text.c_str());
    std::fflush(stderr);
}

void QtApplicationDeleter::operator()(QApplication* application) const { delete application; }

QtApplicationHandle CreateQtApplication(int& argc, char** argv)
{
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(ScaleFactorRoundingPolicy());
    DisplayOpening displayOpening{argv[0], nullptr, {}};
    opening = &displayOpening;
    displayOpening.passOn = qInstallMessageHandler(HoldMessage);
    QtApplicationHandle application(new QApplication(argc, argv));
    qInstallMessageHandler(displayOpening.passOn);
    opening = nullptr;
    for (const HeldMessage& message : displayOpening.held)
        displayOpening.passOn(
            message.type, QMessageLogContext(nullptr, 0, nullptr, message.category.c_str()), message.text);
    ReleaseHeldKeysOnlyWhenLetGo();
    return application;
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

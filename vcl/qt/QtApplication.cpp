#include "vcl/Notice.h"
#include "vcl/WidgetSet.h"
#include "vcl/qt/KeyRepeat.h"
#include "vcl/qt/X11.h"

#include <QApplication>
#include <QIcon>
#include <QScreen>
#include <QWidget>

#include <cstdlib>
#include <string>
#include <vector>

namespace vcl::widgetset {
namespace {

// What Qt said while it opened the display: kept back until it is known
// whether it could, then passed on as it would have been.
struct HeldMessage {
    // What the context names, copied: Qt's own strings may not outlive the call.
    struct Name {
        explicit Name(const char* text) : given(text != nullptr), text(text ? text : "") {}
        const char* get() const { return given ? text.c_str() : nullptr; }
        bool given;
        std::string text;
    };
    QtMsgType type;
    Name file, function, category;
    int line;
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

// Qt (6.4, 6.8 and 6.11 alike) ends a program whose display it cannot open
// with an abort and advice that does not apply; this one ends with one line
// and exit code 1.
void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg) {
        try {
            PrintNotice(opening->programPath, "cannot open " + UnopenedDisplay());
        } catch (...) {
            PrintNotice(opening->programPath, "cannot open the display");
        }
        std::_Exit(1);
    }
    opening->held.push_back({type,
                             HeldMessage::Name(context.file),
                             HeldMessage::Name(context.function),
                             HeldMessage::Name(context.category),
                             context.line,
                             text});
}

// Qt paints in 15 bits of colour or more; on a screen of fewer (an 8-bit
// PseudoColor X server) every window it paints stays black, and only its
// painter's warnings would hint at why.
void SayWhenTheScreenCannotBePainted(const char* programPath)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen || screen->depth() >= 15)
        return;
    PrintNotice(programPath,
                "the screen has " + std::to_string(screen->depth())
                    + "-bit colour, too few for Qt to paint in: the window shows black");
}

// Qt takes the whole part of the desktop's scale as the device pixel ratio, and forms
// scale themselves by the pixels per inch that remain: 192 dpi is ratio 2 at 96, 240 is
// ratio 2 at 120, and 120 or 144 stay at ratio 1. A desktop that names each screen's
// factor (Plasma on X11 exports QT_SCREEN_SCALE_FACTORS with Xft.dpi at 96 times it) has
// given the whole scale as the ratio, fraction and all; rounded, Qt would also raise the
// logical dpi by the fraction of Xft.dpi it rounded off, and the form would scale twice.
// Unrounded, the dpi that remains is 96, as in any Qt program there. Qt 6's own default
// policy (6.4 to 6.11) passes every fractional ratio through.
Qt::HighDpiScaleFactorRoundingPolicy ScaleFactorRoundingPolicy()
{
    return qEnvironmentVariableIsEmpty("QT_SCREEN_SCALE_FACTORS") ? Qt::HighDpiScaleFactorRoundingPolicy::Floor
                                                                  : Qt::HighDpiScaleFactorRoundingPolicy::PassThrough;
}

// In a Wayland session Qt would take its Wayland plugin, under which a window
// can neither place itself nor ask for its frame: the program goes through
// XWayland whenever an X display answers, unless the user chose a platform.
void PreferX11InWaylandSession()
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return;
    if (qt::X11DisplayReachable())
        qputenv("QT_QPA_PLATFORM", "xcb");
}

} // namespace

void ApplicationDeleter::operator()(QApplication* application) const { delete application; }

ApplicationHandle CreateApplication(int& argc, char** argv)
{
    PreferX11InWaylandSession();
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(ScaleFactorRoundingPolicy());
    DisplayOpening displayOpening{argv[0], nullptr, {}};
    opening = &displayOpening;
    displayOpening.passOn = qInstallMessageHandler(HoldMessage);
    ApplicationHandle application(new QApplication(argc, argv));
    qInstallMessageHandler(displayOpening.passOn);
    opening = nullptr;
    for (const HeldMessage& message : displayOpening.held)
        displayOpening.passOn(
            message.type,
            QMessageLogContext(message.file.get(), message.line, message.function.get(), message.category.get()),
            message.text);
    qt::ReleaseHeldKeysOnlyWhenLetGo();
    SayWhenTheScreenCannotBePainted(argv[0]);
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

} // namespace vcl::widgetset

#include "vcl/qt/FormWindow.h"

#include "vcl/Events.h"
#include "vcl/Screen.h"
#include "vcl/qt/ControlSurface.h"
#include "vcl/qt/TitleBar.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QPixmapCache>
#include <QScreen>
#include <QScrollArea>
#include <QShowEvent>
#include <QWindow>

namespace vcl {
namespace {

// The scrolling frame round the client area. The form's keys are its
// controls' own: a key that none of them takes scrolls nothing. The wheel
// still scrolls.
class ClientScrollArea : public QScrollArea {
public:
    using QScrollArea::QScrollArea;

protected:
    void keyPressEvent(QKeyEvent* event) override { event->ignore(); }
};

} // namespace

// The top-level window of a form. Its whole inside is a scroll area whose
// widget is the form's client surface.
class FormWindow : public QWidget, public TControlHost {
public:
    // A title bar with the system menu, minimise, maximise and close boxes.
    explicit FormWindow(TForm& form)
        : QWidget(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
                               | Qt::WindowCloseButtonHint),
          form_(form)
    {
        scrollArea_ = new ClientScrollArea(this);
        scrollArea_->setFrameShape(QFrame::NoFrame);
        // Only the controls take the focus, never the scrolling frame round them.
        scrollArea_->setFocusPolicy(Qt::NoFocus);
        scrollArea_->setWidgetResizable(true);
        surface_ = new ControlSurface(form);
        surface_->setMouseTracking(true);
        scrollArea_->setWidget(surface_);
        setMouseTracking(true);
        // The desktop may change the screens' resolution while the program
        // runs (GNOME's settings daemon through XSETTINGS), and with it their
        // device pixel ratio. The window looks once Qt is done with the change.
        const auto followScreen = [this](QScreen* screen) {
            connect(screen,
                    &QScreen::logicalDotsPerInchChanged,
                    this,
                    &FormWindow::FollowScreenScale,
                    Qt::QueuedConnection);
        };
        for (QScreen* screen : QGuiApplication::screens())
            followScreen(screen);
        connect(qGuiApp, &QGuiApplication::screenAdded, this, followScreen);
    }
    TWinControl& HostedControl() const override { return form_; }
    bool event(QEvent* event) override
    {
        // Moved to a screen of another scale, or its screen's scale changed.
        const bool ratioMayHaveChanged = event->type() == QEvent::ScreenChangeInternal
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
                                         || event->type() == QEvent::DevicePixelRatioChange
#endif
            ;
        const bool handled = QWidget::event(event);
        if (ratioMayHaveChanged && devicePixelRatioF() != ratio_) {
            ratio_ = devicePixelRatioF();
            RunEvent([this] { form_.FollowDevicePixelRatio(); });
        }
        return handled;
    }
    ControlSurface* Surface() const { return surface_; }

protected:
    void showEvent(QShowEvent* event) override
    {
        // On Wayland the window learns whether Qt draws its title bar when it
        // is first exposed, before its first picture.
        if (!titleBar_ && qt::CurrentWindowingSystem() == qt::WindowingSystem::Wayland)
            windowHandle()->installEventFilter(this);
        QWidget::showEvent(event);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The window shows no picture until its own bar is in. The swap waits until
        // Qt is done with the compositor's configure event that exposed the window:
        // Qt 6.11, hidden and shown again within it, makes a second xdg_surface
        // for the same wl_surface, and the compositor ends the program (Qt 6.4
        // and 6.8 take either order).
        if (event->type() == QEvent::Expose && !titleBar_ && QtDrawsTitleBarOfFixedSize()) {
            if (!ownTitleBarQueued_) {
                ownTitleBarQueued_ = true;
                const qt::TitleBar::Look look = qt::TitleBar::LookOfQtFrame(windowHandle()->frameMargins());
                QMetaObject::invokeMethod(
                    this, [this, look] { DrawOwnTitleBar(look); }, Qt::QueuedConnection);
            }
            return true;
        }
        return QWidget::eventFilter(watched, event);
    }

    void closeEvent(QCloseEvent* event) override
    {
        // Closing goes through the form, which decides what it means.
        event->ignore();
        RunEvent([this] { form_.Close(); });
    }

    void resizeEvent(QResizeEvent*) override
    {
        scrollArea_->setGeometry(contentsRect());
        if (titleBar_)
            titleBar_->resize(width(), contentsMargins().top());
        form_.FollowClientSize();
    }

    void changeEvent(QEvent* event) override
    {
        if (event->type() == QEvent::ActivationChange && isActiveWindow() && !focusWidget())
            RunEvent([this] { form_.SelectFirst(); });
        if (event->type() == QEvent::WindowStateChange) {
            const Qt::WindowStates state = windowState();
            const TWindowState previous = form_.windowState_;
            form_.windowState_ = state & Qt::WindowMinimized   ? TWindowState::wsMinimized
                                 : state & Qt::WindowMaximized ? TWindowState::wsMaximized
                                                               : TWindowState::wsNormal;
            form_.FollowWindowState(previous);
        }
        if (titleBar_ && (event->type() == QEvent::WindowTitleChange || event->type() == QEvent::WindowIconChange))
            titleBar_->update();
        QWidget::changeEvent(event);
    }

private:
    void FollowScreenScale()
    {
        const int pixelsPerInch = PixelsPerInchOf(screen());
        const bool ratioChanged = devicePixelRatioF() != ratio_;
        if (pixelsPerInch == ScreenPixelsPerInch() && !ratioChanged)
            return;
        // A ratio the window has not yet followed is one that Qt changed
        // without an event to the window (Qt 6.4, on the same screen): Qt
        // neither draws it anew nor lets go of what its styles keep drawn (a
        // button's bevel), which they key by the size in logical pixels alone.
        // The window is told as Qt tells it of a move to another screen, which
        // draws it all anew.
        if (ratioChanged) {
            ratio_ = devicePixelRatioF();
            QPixmapCache::clear();
            if (QWindow* window = windowHandle())
                emit window->screenChanged(window->screen());
        }
        SetScreenPixelsPerInch(pixelsPerInch);
        RunEvent([this] { form_.FollowScreenScale(); });
    }

    // Qt draws the title bar of a Wayland window where the compositor leaves
    // it to the program, and gives the window a frame then.
    bool QtDrawsTitleBarOfFixedSize() const
    {
        return minimumSize() == maximumSize() && !windowHandle()->frameMargins().isNull();
    }

    // Qt's title bar goes, and the window grows by the frame of its own, of
    // the look of Qt's, round the same client area. The window has shown no
    // picture yet: it is shown anew, as a window without Qt's frame and of
    // its new size from the start, which the compositor sees before any
    // picture of it.
    void DrawOwnTitleBar(qt::TitleBar::Look look)
    {
        const QSize client = contentsRect().size();
        const QMargins frame = qt::TitleBar::Frame(look);
        hide();
        overrideWindowFlags(windowFlags() | Qt::FramelessWindowHint);
        windowHandle()->setFlags(windowFlags());
        setContentsMargins(frame);
        titleBar_ = new qt::TitleBar(this, look);
        setFixedSize(client.grownBy(frame));
        show();
    }

    TForm& form_;
    QScrollArea* scrollArea_;
    ControlSurface* surface_;
    qt::TitleBar* titleBar_ = nullptr;
    bool ownTitleBarQueued_ = false;
    // The device pixel ratio the form last laid the window out for.
    qreal ratio_ = devicePixelRatioF();
};

} // namespace vcl

namespace vcl::qt {

FormWidgets CreateFormWindow(TForm& form)
{
    auto* window = new FormWindow(form);
    return {WidgetHandle(window), window->Surface()};
}

bool HasWindowHandle(const QWidget& window) { return window.windowHandle(); }

bool HasNativeWindow(const QWidget& window) { return window.windowHandle() && window.windowHandle()->handle(); }

void CreateNativeWindow(QWidget& window) { window.winId(); }

WindowingSystem CurrentWindowingSystem()
{
    const QString platform = QGuiApplication::platformName();
    if (platform.startsWith(QLatin1String("wayland")))
        return WindowingSystem::Wayland;
    return platform == QLatin1String("xcb") ? WindowingSystem::X11 : WindowingSystem::Other;
}

QSize ClientSize(const QWidget& window) { return window.contentsRect().size(); }

void Resize(QWidget& window, QSize size) { window.resize(size.grownBy(window.contentsMargins())); }

void SetFixedSize(QWidget& window, QSize size) { window.setFixedSize(size.grownBy(window.contentsMargins())); }

void SetSizeSteps(QWidget& window, QSize base, QSize increment)
{
    QWindow* native = window.windowHandle();
    native->setBaseSize(base);
    native->setSizeIncrement(increment);
}

void ForgetSizeSteps(QWidget& window)
{
    if (window.windowHandle())
        SetSizeSteps(window, QSize(), QSize());
}

void SyncNativeGeometry(QWidget& window)
{
    if (QWindow* native = window.windowHandle())
        native->setGeometry(window.geometry());
}

std::optional<QRect> ScreenGeometry(const QWidget& window)
{
    const QScreen* screen = window.screen();
    return screen ? std::optional(screen->geometry()) : std::nullopt;
}

namespace {

// A Wayland compositor gives a maximised window a size of its choosing and
// ends the program whose window keeps another: a window of fixed size there
// shows in the normal state instead.
bool CanBeMaximised(const QWidget& window)
{
    return CurrentWindowingSystem() != WindowingSystem::Wayland || window.minimumSize() != window.maximumSize();
}

} // namespace

void ShowWindow(QWidget& window, TWindowState state)
{
    if (state == TWindowState::wsMaximized && !CanBeMaximised(window))
        state = TWindowState::wsNormal;
    switch (state) {
    case TWindowState::wsMaximized:
        window.showMaximized();
        break;
    case TWindowState::wsMinimized:
        window.showMinimized();
        break;
    case TWindowState::wsNormal:
        window.showNormal();
        window.raise();
        window.activateWindow();
        break;
    }
}

void SetWindowTitle(QWidget& window, const QString& title) { window.setWindowTitle(title); }

void SetWindowIcon(QWidget& window, const QIcon& icon) { window.setWindowIcon(icon); }

} // namespace vcl::qt

#include "vcl/qt/FormWindow.h"

#include "vcl/EventBarrier.h"
#include "vcl/Screen.h"
#include "vcl/WidgetSet.h"
#include "vcl/qt/ControlSurface.h"
#include "vcl/qt/WindowManager.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QPixmapCache>
#include <QScreen>
#include <QScrollArea>
#include <QShowEvent>
#include <QWindow>

namespace vcl::qt {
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

enum class WindowingSystem { X11, Wayland, Other };

WindowingSystem CurrentWindowingSystem()
{
    const QString platform = QGuiApplication::platformName();
    if (platform.startsWith(QLatin1String("wayland")))
        return WindowingSystem::Wayland;
    return platform == QLatin1String("xcb") ? WindowingSystem::X11 : WindowingSystem::Other;
}

void SetSizeSteps(QWindow& window, QSize base, QSize increment)
{
    window.setBaseSize(base);
    window.setSizeIncrement(increment);
}

TWindowState StateOf(Qt::WindowStates state)
{
    return state & Qt::WindowMinimized   ? TWindowState::wsMinimized
           : state & Qt::WindowMaximized ? TWindowState::wsMaximized
                                         : TWindowState::wsNormal;
}

} // namespace

FormWindow::FormWindow(TForm& form)
    : QWidget(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
                           | Qt::WindowCloseButtonHint),
      form_(form),
      ratio_(devicePixelRatioF())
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
        connect(
            screen, &QScreen::logicalDotsPerInchChanged, this, &FormWindow::FollowScreenScale, Qt::QueuedConnection);
    };
    for (QScreen* screen : QGuiApplication::screens())
        followScreen(screen);
    connect(qGuiApp, &QGuiApplication::screenAdded, this, followScreen);
}

FormWindow::~FormWindow() = default;

void FormWindow::CreateNativeWindow(TBorderStyle borderStyle)
{
    borderStyle_ = borderStyle;
    winId();
    ApplyFrameStyle();
}

void FormWindow::SetClientSize(QSize size)
{
    clientSize_ = size;
    // The window manager holds the size steps in device pixels, and a window
    // manager keeps a window to its base size and steps: the old steps go
    // before the window asks for a size they do not allow. Qt 6.4's xcb plugin
    // also sends steps again only when they change in logical pixels, not when
    // the ratio does; where a Qt sends them itself, they are what it sent.
    if (windowHandle())
        SetSizeSteps(*windowHandle(), QSize(), QSize());
    ApplyFrameStyle();
    if (state_ == TWindowState::wsNormal)
        resize(size.grownBy(contentsMargins()));
}

void FormWindow::PlaceBeforeShowing(TWindowState state, bool centreOnDesktop)
{
    // The state it is shown in decides the size steps.
    state_ = state;
    ApplyFrameStyle();
    if (centreOnDesktop)
        CentreOnDesktop();
}

// The frame of a window that cannot be resized, on the desktops that would
// let it be dragged.
void FormWindow::ApplyFrameStyle()
{
    if (!windowHandle() || borderStyle_ != TBorderStyle::bsSingle)
        return;
    // A Wayland compositor offers no way to keep a frame from being dragged but
    // a fixed size.
    if (CurrentWindowingSystem() == WindowingSystem::Wayland) {
        setFixedSize(clientSize_.grownBy(contentsMargins()));
        return;
    }
    if (CurrentWindowingSystem() != WindowingSystem::X11)
        return;
    // A thin frame that cannot be dragged: window managers grant maximise
    // only to resizable windows, so the frame stays resizable in name but
    // grows in steps larger than any screen. Maximised, the window has no
    // steps, for the window managers that keep them then (KWin).
    constexpr int kBeyondAnyScreen = 1 << 15;
    const bool steps = state_ != TWindowState::wsMaximized;
    SetSizeSteps(
        *windowHandle(), steps ? clientSize_ : QSize(), steps ? QSize(kBeyondAnyScreen, kBeyondAnyScreen) : QSize());
}

void FormWindow::FollowWindowState(TWindowState state)
{
    const TWindowState previous = state_;
    state_ = state;
    form_.WindowStateChanged(state);
    if (state == previous || !windowHandle())
        return;
    // Taken out of the maximised state on the way to being maximised again.
    if (maximisingAgain_ && state != TWindowState::wsMaximized)
        return;
    ApplyFrameStyle();
    if (state == TWindowState::wsNormal && frameToCentreWith_) {
        CentreWithFrame(*frameToCentreWith_);
        frameToCentreWith_.reset();
    }
    // A window manager that keeps the size steps in the maximised state has
    // just maximised the window within them: asked again, without them, it
    // fills the screen.
    if (state == TWindowState::wsMaximized && !maximisingAgain_ && !ClientGrown()
        && borderStyle_ == TBorderStyle::bsSingle && WindowManagerKeepsSizeStepsWhenMaximised()) {
        maximisingAgain_ = true;
        RequestMaximiseAgain(*this);
    }
}

bool FormWindow::ClientGrown() const
{
    const QSize client = contentsRect().size();
    return client.width() > clientSize_.width() && client.height() > clientSize_.height();
}

void FormWindow::FollowDevicePixelRatio()
{
    // The window manager holds the size and its steps in device pixels of the
    // old ratio, and Qt 6.4's xcb plugin sends neither again when the ratio
    // changes.
    SetClientSize(clientSize_);
    form_.ClientAreaChanged();
}

void FormWindow::FollowScreenScale()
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
    RunEvent([this] {
        form_.ScreenResolutionChanged();
        FollowDevicePixelRatio();
    });
}

// Where the window first shows on the desktop, and how it keeps the centre
// when the window manager reports the frame late.
void FormWindow::CentreOnDesktop()
{
    const std::optional<QMargins> frame = RequestFrameExtents(*this);
    CentreWithFrame(frame.value_or(QMargins()));
    // Qt gives a hidden window's new place to the native window only when it
    // shows it, and that resets the native window's state: a window shown
    // minimised would come up normal. So the native window takes it now.
    if (QWindow* native = windowHandle())
        native->setGeometry(geometry());
    // Placed without its frame: a window manager that starts later, or answers
    // late, frames the window where it stands, half a frame off the centre.
    // So does one that answers with no frame before mapping and frames the
    // window when it maps it (mutter 48; mutter 43 answers with its frame).
    // Its first word of another frame puts it back in the centre.
    // A window shown maximised or minimised is re-centred when it is restored.
    if (!frame || frame->isNull())
        lateFrameWatch_ = std::make_unique<FrameExtentsWatch>(*this, [this](QMargins reported) {
            if (state_ == TWindowState::wsNormal)
                CentreWithFrame(reported);
            else
                frameToCentreWith_ = reported;
        });
}

void FormWindow::CentreWithFrame(const QMargins& frame)
{
    // The frame comes in device pixels, and the window is placed in logical ones of
    // `ratio` device pixels each: the centre is found in device pixels, with the size the
    // window has in the normal state, whatever Qt last heard of it. Where monitors of
    // different scales make up the desktop, each is measured in its own pixels, so the
    // window is centred on the one it opens on. Qt gives a screen's top-left corner in
    // the windowing system's device pixels and its size in the screen's own logical ones.
    const qreal ratio = devicePixelRatioF();
    const QSize outer = (QSizeF(clientSize_) * ratio).toSize().grownBy(frame);
    const QScreen* shownOn = screen();
    const std::optional<QRect> desktop = shownOn ? std::optional(shownOn->geometry()) : std::nullopt;
    const QPoint frameTopLeft
        = DesktopCenterPosition(desktop ? (QSizeF(desktop->size()) * ratio).toSize() : outer, outer);
    const QPointF clientTopLeft = QPointF(desktop ? desktop->topLeft() : QPoint())
                                  + QPointF(frameTopLeft + QPoint(frame.left(), frame.top())) / ratio;
    // Placed by its client area: where Qt already knows the frame, move()
    // would take the point for the frame's corner.
    setGeometry(QRect(clientTopLeft.toPoint(), clientSize_));
}

bool FormWindow::event(QEvent* event)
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
        RunEvent([this] { FollowDevicePixelRatio(); });
    }
    return handled;
}

void FormWindow::showEvent(QShowEvent* event)
{
    // On Wayland the window learns whether Qt draws its title bar when it
    // is first exposed, before its first picture.
    if (!titleBar_ && CurrentWindowingSystem() == WindowingSystem::Wayland)
        windowHandle()->installEventFilter(this);
    QWidget::showEvent(event);
}

bool FormWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The window shows no picture until its own bar is in. The swap waits until
    // Qt is done with the compositor's configure event that exposed the window:
    // Qt 6.11, hidden and shown again within it, makes a second xdg_surface
    // for the same wl_surface, and the compositor ends the program (Qt 6.4
    // and 6.8 take either order).
    if (event->type() == QEvent::Expose && !titleBar_ && QtDrawsTitleBarOfFixedSize()) {
        if (!ownTitleBarQueued_) {
            ownTitleBarQueued_ = true;
            const TitleBar::Look look = TitleBar::LookOfQtFrame(windowHandle()->frameMargins());
            QMetaObject::invokeMethod(
                this, [this, look] { DrawOwnTitleBar(look); }, Qt::QueuedConnection);
        }
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void FormWindow::closeEvent(QCloseEvent* event)
{
    // Closing goes through the form, which decides what it means.
    event->ignore();
    RunEvent([this] { form_.Close(); });
}

void FormWindow::resizeEvent(QResizeEvent*)
{
    scrollArea_->setGeometry(contentsRect());
    if (titleBar_)
        titleBar_->resize(width(), contentsMargins().top());
    if (maximisingAgain_ && ClientGrown())
        maximisingAgain_ = false;
    // The ranges hold against the client area of now: a smaller one than the
    // controls reach needs its scroll bars, whether or not anything moved.
    form_.ClientAreaChanged();
}

void FormWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !focusWidget())
        RunEvent([this] { form_.SelectFirst(); });
    if (event->type() == QEvent::WindowStateChange)
        FollowWindowState(StateOf(windowState()));
    if (titleBar_ && (event->type() == QEvent::WindowTitleChange || event->type() == QEvent::WindowIconChange))
        titleBar_->update();
    QWidget::changeEvent(event);
}

// Qt draws the title bar of a Wayland window where the compositor leaves
// it to the program, and gives the window a frame then.
bool FormWindow::QtDrawsTitleBarOfFixedSize() const
{
    return minimumSize() == maximumSize() && !windowHandle()->frameMargins().isNull();
}

// Qt's title bar goes, and the window grows by the frame of its own, of
// the look of Qt's, round the same client area. The window has shown no
// picture yet: it is shown anew, as a window without Qt's frame and of
// its new size from the start, which the compositor sees before any
// picture of it.
void FormWindow::DrawOwnTitleBar(TitleBar::Look look)
{
    const QSize client = contentsRect().size();
    const QMargins frame = TitleBar::Frame(look);
    hide();
    overrideWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    windowHandle()->setFlags(windowFlags());
    setContentsMargins(frame);
    titleBar_ = new TitleBar(this, look);
    setFixedSize(client.grownBy(frame));
    show();
}

} // namespace vcl::qt

namespace vcl::widgetset {
namespace {

qt::FormWindow& FormWindowOf(QWidget& window) { return static_cast<qt::FormWindow&>(window); }

// A Wayland compositor gives a maximised window a size of its choosing and
// ends the program whose window keeps another: a window of fixed size there
// shows in the normal state instead.
bool CanBeMaximised(const QWidget& window)
{
    return qt::CurrentWindowingSystem() != qt::WindowingSystem::Wayland || window.minimumSize() != window.maximumSize();
}

} // namespace

FormWidgets CreateFormWindow(TForm& form)
{
    auto* window = new qt::FormWindow(form);
    return {WidgetHandle(window), window->Surface()};
}

bool HasNativeWindow(const QWidget& window) { return window.windowHandle() && window.windowHandle()->handle(); }

void CreateNativeWindow(QWidget& window, TBorderStyle borderStyle)
{
    FormWindowOf(window).CreateNativeWindow(borderStyle);
}

QSize ClientSize(const QWidget& window) { return window.contentsRect().size(); }

void SetClientSize(QWidget& window, QSize size) { FormWindowOf(window).SetClientSize(size); }

void PlaceBeforeShowing(QWidget& window, TWindowState state, bool centreOnDesktop)
{
    FormWindowOf(window).PlaceBeforeShowing(state, centreOnDesktop);
}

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

} // namespace vcl::widgetset

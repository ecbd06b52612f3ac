// The frame of a form that cannot be resized, on the desktops that would let
// it be dragged, and what it takes to maximise it all the same.

#include "vcl/Form.h"
#include "vcl/Screen.h"
#include "vcl/qt/FormWindow.h"
#include "vcl/qt/FrameExtents.h"

namespace vcl {

void TForm::ApplyFrameStyle()
{
    if (!qt::HasWindowHandle(*window_) || borderStyle_ != TBorderStyle::bsSingle)
        return;
    // A Wayland compositor offers no way to keep a frame from being dragged but
    // a fixed size.
    if (qt::CurrentWindowingSystem() == qt::WindowingSystem::Wayland) {
        qt::SetFixedSize(*window_, fixedClientSize_);
        return;
    }
    if (qt::CurrentWindowingSystem() != qt::WindowingSystem::X11)
        return;
    // A thin frame that cannot be dragged: window managers grant maximise
    // only to resizable windows, so the frame stays resizable in name but
    // grows in steps larger than any screen. Maximised, the window has no
    // steps, for the window managers that keep them then (KWin).
    constexpr int kBeyondAnyScreen = 1 << 15;
    const bool steps = windowState_ != TWindowState::wsMaximized;
    qt::SetSizeSteps(
        *window_, steps ? fixedClientSize_ : QSize(), steps ? QSize(kBeyondAnyScreen, kBeyondAnyScreen) : QSize());
}

void TForm::FollowWindowState(TWindowState previous)
{
    if (windowState_ == previous || !qt::HasWindowHandle(*window_))
        return;
    // Taken out of the maximised state on the way to being maximised again.
    if (maximisingAgain_ && windowState_ != TWindowState::wsMaximized)
        return;
    ApplyFrameStyle();
    if (windowState_ == TWindowState::wsNormal && frameToCentreWith_) {
        CentreWithFrame(*frameToCentreWith_);
        frameToCentreWith_.reset();
    }
    // A window manager that keeps the size steps in the maximised state has
    // just maximised the window within them: asked again, without them, it
    // fills the screen.
    if (windowState_ == TWindowState::wsMaximized && !maximisingAgain_ && !ClientGrown()
        && borderStyle_ == TBorderStyle::bsSingle && WindowManagerKeepsSizeStepsWhenMaximised()) {
        maximisingAgain_ = true;
        RequestMaximiseAgain(*window_);
    }
}

bool TForm::ClientGrown() const
{
    const QSize client = qt::ClientSize(*window_);
    return client.width() > fixedClientSize_.width() && client.height() > fixedClientSize_.height();
}

void TForm::FollowDevicePixelRatio()
{
    // The window manager holds the size steps and the size in device pixels of
    // the old ratio, and Qt 6.4's xcb plugin sends neither again when the ratio
    // changes: the steps go out anew before the window asks for its size. Where
    // a Qt has done so itself, both are what it sent already.
    qt::ForgetSizeSteps(*window_);
    ApplyFrameStyle();
    if (windowState_ == TWindowState::wsNormal)
        qt::Resize(*window_, fixedClientSize_);
    UpdateScrollRange();
}

void TForm::FollowScreenScale()
{
    if (ScreenPixelsPerInch() != scaledPixelsPerInch_)
        fixedClientSize_ = ScaleToScreen();
    FollowDevicePixelRatio();
}

void TForm::FollowClientSize()
{
    if (maximisingAgain_ && ClientGrown())
        maximisingAgain_ = false;
    // The ranges hold against the client area of now: a smaller one than the
    // controls reach needs its scroll bars, whether or not anything moved.
    UpdateScrollRange();
}

} // namespace vcl

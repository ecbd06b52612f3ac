#pragma once

#include <QMargins>

#include <functional>
#include <memory>
#include <optional>

class QWidget;

// What a window asks of the X11 window manager.
namespace vcl::qt {

// Whether the window manager keeps a window's size steps when it maximises
// it, so that a window that grows in steps larger than the screen stays at
// its size. KWin does, unless a window rule says otherwise.
bool WindowManagerKeepsSizeStepsWhenMaximised();

// Asks the window manager to take a maximised window out of that state and
// maximise it again, so that it works out the maximised size anew.
void RequestMaximiseAgain(QWidget& window);

// The size of the frame the window manager will put round a top-level window
// that is created but not yet shown. Asked of the window manager on X11
// (_NET_REQUEST_FRAME_EXTENTS); none when no window manager runs, when it
// does not take the request (both known at once, without waiting) or does not
// answer in time. Elsewhere the frame the platform reports. In device pixels,
// as the window manager gives it, at every scale.
std::optional<QMargins> RequestFrameExtents(QWidget& window);

// Calls back once, the first time the window manager sets frame extents of
// the window (_NET_FRAME_EXTENTS) other than zeros: a window manager that
// starts after the window was placed, answers late, or answered with no
// frame before it framed the window. Watches only on X11; stops watching
// when destroyed. The frame in device pixels.
class FrameExtentsWatch {
public:
    FrameExtentsWatch(QWidget& window, std::function<void(QMargins)> reported);
    ~FrameExtentsWatch();
    FrameExtentsWatch(const FrameExtentsWatch&) = delete;
    FrameExtentsWatch& operator=(const FrameExtentsWatch&) = delete;

private:
    class Filter;
    std::unique_ptr<Filter> filter_;
};

} // namespace vcl::qt

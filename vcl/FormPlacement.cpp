// Where a form first shows on the desktop, and how it keeps the centre when
// the window manager reports the frame late.

#include "vcl/Form.h"
#include "vcl/Screen.h"
#include "vcl/qt/FormWindow.h"
#include "vcl/qt/FrameExtents.h"

#include <optional>

namespace vcl {

void TForm::PlaceOnDesktop()
{
    if (position_ != TPosition::poDesktopCenter)
        return;
    position_ = TPosition::poDesigned;
    const std::optional<QMargins> frame = RequestFrameExtents(*window_);
    CentreWithFrame(frame.value_or(QMargins()));
    // Qt gives a hidden window's new place to the native window only when it
    // shows it, and that resets the native window's state: a window shown
    // minimised would come up normal. So the native window takes it now.
    qt::SyncNativeGeometry(*window_);
    // Placed without its frame: a window manager that starts later, or answers
    // late, frames the window where it stands, half a frame off the centre.
    // So does one that answers with no frame before mapping and frames the
    // window when it maps it (mutter 48; mutter 43 answers with its frame).
    // Its first word of another frame puts it back in the centre.
    // A window shown maximised or minimised is re-centred when it is restored.
    if (!frame || frame->isNull())
        lateFrameWatch_ = std::make_unique<FrameExtentsWatch>(*window_, [this](QMargins reported) {
            if (windowState_ == TWindowState::wsNormal)
                CentreWithFrame(reported);
            else
                frameToCentreWith_ = reported;
        });
}

void TForm::CentreWithFrame(const QMargins& frame)
{
    // The frame comes in device pixels, and the window is placed in logical ones of
    // `ratio` device pixels each: the centre is found in device pixels, with the size the
    // window has in the normal state, whatever Qt last heard of it. Where monitors of
    // different scales make up the desktop, each is measured in its own pixels, so the
    // window is centred on the one it opens on.
    const qreal ratio = qt::DevicePixelRatio(*window_);
    const QSize outer = (QSizeF(fixedClientSize_) * ratio).toSize().grownBy(frame);
    const std::optional<QRect> screen = qt::ScreenGeometry(*window_);
    const QPoint frameTopLeft
        = DesktopCenterPosition(screen ? (QSizeF(screen->size()) * ratio).toSize() : outer, outer);
    const QPointF clientTopLeft = QPointF(screen ? screen->topLeft() : QPoint())
                                  + QPointF(frameTopLeft + QPoint(frame.left(), frame.top())) / ratio;
    // Placed by its client area: where Qt already knows the frame, move()
    // would take the point for the frame's corner.
    qt::SetGeometry(*window_, QRect(clientTopLeft.toPoint(), fixedClientSize_));
}

} // namespace vcl

#pragma once

#include <QMargins>

class QWidget;

namespace vcl {

// The size of the frame the window manager will put round a top-level window
// that is created but not yet shown. Asked of the window manager on X11
// (_NET_REQUEST_FRAME_EXTENTS), none when it does not answer; elsewhere the
// frame the platform reports.
QMargins RequestFrameExtents(QWidget& window);

} // namespace vcl

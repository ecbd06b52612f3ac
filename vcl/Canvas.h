#pragma once

#include "vcl/Colors.h"

#include <QPalette>

class QPainter;
class QPoint;
class QRect;

namespace vcl {

// A surface to paint a control on: colour numbers resolve through the
// palette of the window being painted.
class TCanvas {
public:
    TCanvas(QPainter& painter, const QPalette& palette) : painter_(painter), palette_(palette) {}

    QPainter& Painter() { return painter_; }
    QColor Resolve(TColor color) const { return ColorToQColor(color, palette_); }

    void FillRect(const QRect& rect, TColor color);
    // A one-pixel line from `from` to `to`, both ends included.
    void Line(QPoint from, QPoint to, TColor color);
    // A one-pixel outline through the corners (left, top) and (right, bottom).
    void FrameRect(const QRect& rect, TColor color);

private:
    QPainter& painter_;
    QPalette palette_;
};

} // namespace vcl

#include "vcl/Canvas.h"

#include <QPainter>

namespace vcl {

void TCanvas::FillRect(const QRect& rect, TColor color) { painter_.fillRect(rect, Resolve(color)); }

void TCanvas::Line(QPoint from, QPoint to, TColor color)
{
    // Lines are one pixel wide and axis-parallel: filling their box is exact.
    painter_.fillRect(QRect(from, to).normalized(), Resolve(color));
}

void TCanvas::FrameRect(const QRect& rect, TColor color)
{
    Line(rect.topLeft(), rect.topRight(), color);
    Line(rect.bottomLeft(), rect.bottomRight(), color);
    Line(rect.topLeft(), rect.bottomLeft(), color);
    Line(rect.topRight(), rect.bottomRight(), color);
}

} // namespace vcl

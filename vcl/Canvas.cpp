#include "vcl/Canvas.h"

#include "vcl/TextLayout.h"
#include "vcl/graphics/Graphic.h"

#include <QPainter>

#include <cmath>

namespace vcl {

TCanvas::TCanvas(QPainter& painter, const QPalette& palette, const QRect& clipRect)
    : painter_(painter), palette_(palette), clipRect_(clipRect)
{
}

TCanvas::TCanvas(TCanvas& parent, const QRect& bounds)
    : painter_(parent.painter_),
      palette_(parent.palette_),
      clipRect_(parent.clipRect_.intersected(bounds).translated(-bounds.topLeft())),
      restoresPainter_(true)
{
    painter_.save();
    painter_.translate(bounds.topLeft());
    painter_.setClipRect(QRect(QPoint(0, 0), bounds.size()), Qt::IntersectClip);
}

TCanvas::~TCanvas()
{
    if (restoresPainter_)
        painter_.restore();
}

TCanvas TCanvas::ChildCanvas(const QRect& bounds) { return TCanvas(*this, bounds); }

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

void TCanvas::Frame3D(const QRect& rect, TColor topLeft, TColor bottomRight)
{
    Line(rect.topLeft(), rect.topRight(), topLeft);
    Line(rect.topLeft(), rect.bottomLeft(), topLeft);
    Line(rect.topRight(), rect.bottomRight(), bottomRight);
    Line(rect.bottomLeft(), rect.bottomRight(), bottomRight);
}

void TCanvas::TextLayout(QPoint topLeft, const TTextLayout& layout, TColor color)
{
    layout.Draw(painter_, topLeft, Resolve(color));
}

void TCanvas::WrappedText(const QRect& rect, const QString& text, TColor color)
{
    painter_.save();
    painter_.setPen(Resolve(color));
    painter_.drawText(rect, Qt::TextWordWrap, text);
    painter_.restore();
}

void TCanvas::Draw(QPoint topLeft, TGraphic& graphic)
{
    // At a whole device pixel ratio each picture pixel is a block of whole device pixels,
    // copied as it is; at a fractional one the blocks would come out of unequal sizes, so
    // the picture is smoothed instead. The painter's scale to its device is that ratio.
    const QTransform toDevice = painter_.deviceTransform();
    const auto whole = [](qreal scale) { return scale == std::floor(scale); };
    painter_.setRenderHint(QPainter::SmoothPixmapTransform, !whole(toDevice.m11()) || !whole(toDevice.m22()));
    graphic.Draw(painter_, topLeft);
    painter_.setRenderHint(QPainter::SmoothPixmapTransform, false);
}

} // namespace vcl

#pragma once

#include "vcl/Colors.h"

#include <QPalette>
#include <QRect>

class QPainter;
class QPoint;
class QString;

namespace vcl {

class TGraphic;
class TTextLayout;

// The surface a control paints itself on. Colour numbers resolve through the
// palette of the window being painted; ClipRect is the part of the canvas that
// needs painting, in the canvas's own coordinates, and nothing outside it
// changes.
class TCanvas {
public:
    TCanvas(QPainter& painter, const QPalette& palette, const QRect& clipRect);
    ~TCanvas();
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    const QRect& ClipRect() const { return clipRect_; }
    // Whether painting a rectangle would change anything.
    bool NeedsPainting(const QRect& rect) const { return clipRect_.intersects(rect); }

    // A canvas for the rectangle `bounds` of this one: its origin at their top
    // left, its painting clipped to them. It lasts as long as it is in scope.
    TCanvas ChildCanvas(const QRect& bounds);

    void FillRect(const QRect& rect, TColor color);
    // A one-pixel line from `from` to `to`, both ends included.
    void Line(QPoint from, QPoint to, TColor color);
    // A one-pixel outline through the corners (left, top) and (right, bottom).
    void FrameRect(const QRect& rect, TColor color);
    // A raised one-pixel edge round `rect`: its top row and left column in
    // `topLeft`, its right column and bottom row, corners included, in
    // `bottomRight`.
    void Frame3D(const QRect& rect, TColor topLeft, TColor bottomRight);
    // Laid-out text with its first line's cell at topLeft.
    void TextLayout(QPoint topLeft, const TTextLayout& layout, TColor color);
    // Text in the canvas's font, wrapped at word breaks to the width of `rect`.
    void WrappedText(const QRect& rect, const QString& text, TColor color);
    // A picture at its own size with its top-left corner at topLeft.
    void Draw(QPoint topLeft, TGraphic& graphic);

private:
    TCanvas(TCanvas& parent, const QRect& bounds);
    QColor Resolve(TColor color) const { return ColorToQColor(color, palette_); }

    QPainter& painter_;
    QPalette palette_;
    QRect clipRect_;
    bool restoresPainter_ = false;
};

} // namespace vcl

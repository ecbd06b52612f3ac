#pragma once

#include <QPainter>
#include <QPoint>
#include <QRgb>

#include <vector>

namespace vcl {

// A picture that a control can hold and paint. Each kind is read from the bytes of its image
// file by its constructor, which raises a vcl::Exception for damaged data.
class TGraphic {
public:
    virtual ~TGraphic() = default;
    TGraphic(const TGraphic&) = delete;
    TGraphic& operator=(const TGraphic&) = delete;

    virtual int Width() const = 0;
    virtual int Height() const = 0;

    // Paints the picture at its own size, one image pixel per canvas pixel, with its top-left
    // corner at topLeft.
    virtual void Draw(QPainter& canvas, QPoint topLeft) = 0;

    // The picture is no longer shown: what it keeps only to be drawn faster can go until it
    // is drawn again.
    virtual void ReleaseDrawingCopy() {}

    // The colours the picture wants realised on a palette display; empty when it has none.
    virtual std::vector<QRgb> Palette() const = 0;

protected:
    TGraphic() = default;
};

} // namespace vcl

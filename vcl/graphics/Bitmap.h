#pragma once

#include <QImage>
#include <cstdint>
#include <span>

#include "vcl/graphics/Graphic.h"

namespace vcl {

// A BMP picture, 24 bits per pixel or 8 bits with a colour table, decoded when it is read and
// held as a ready image from then on.
class TBitmap final : public TGraphic {
public:
    // Reads a complete BMP file. Raises EInvalidGraphic "ビットマップイメージが不正です" for a
    // missing "BM" signature, a plane count other than 1 and any other damage: data that ends
    // early, offsets past the end, sizes that are not positive, other depths or compression.
    explicit TBitmap(std::span<const std::uint8_t> file);

    int Width() const override { return image_.width(); }
    int Height() const override { return image_.height(); }
    void Draw(QPainter& canvas, QPoint topLeft) override;

    // An 8-bit picture's 256-entry colour table; for a 24-bit picture a halftone palette when
    // the display has fewer than 24 bits per pixel at load, else none.
    std::vector<QRgb> Palette() const override { return palette_; }

    // Format_BGR888 for 24 bits per pixel, Format_Indexed8 with the colour table for 8 bits.
    const QImage& Image() const { return image_; }

private:
    QImage image_;
    std::vector<QRgb> palette_;
};

} // namespace vcl

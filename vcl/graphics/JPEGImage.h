#pragma once

#include "vcl/SharedBytes.h"
#include "vcl/graphics/Graphic.h"

#include <QImage>

#include <cstdint>
#include <span>
#include <vector>

namespace vcl {

// A JPEG picture. It keeps pointing at its compressed bytes where they lie and learns only the
// header at load; the pixels are decoded once, at the first Draw, and every later Draw copies
// that bitmap.
class TJPEGImage final : public TGraphic {
public:
    // Keeps the JPEG file, not a copy of it, and reads its header; EJPEG "JPEG エラー #n" when
    // the header is damaged or there are no bytes at all.
    explicit TJPEGImage(SharedBytes file);

    int Width() const override { return width_; }
    int Height() const override { return height_; }

    // Decodes at the first call: EJPEG when that fails. The picture then keeps the rows it had
    // decoded, zero beyond them, and later calls paint those without decoding again.
    void Draw(QPainter& canvas, QPoint topLeft) override;

    // Once decoded on a display of 8 bits per pixel or fewer, the colours the library chose.
    std::vector<QRgb> Palette() const override { return palette_; }

    // The compressed bytes, where they lie.
    const SharedBytes& Data() const { return data_; }

    bool Grayscale() const { return grayscale_; }
    bool MultipleScans() const { return multipleScans_; }

    // How many times the bytes were decoded: 0 before the first Draw, 1 from then on.
    int DecodeCount() const { return decodeCount_; }

    // Null before decoding (or when decoding failed before the output size was known);
    // Format_RGB888, Format_Grayscale8 for grey-scale data, or Format_Indexed8 with Palette()
    // as its colour table on a palette display.
    const QImage& Bitmap() const { return bitmap_; }

private:
    void Decode();

    SharedBytes data_;
    int width_ = 0;
    int height_ = 0;
    bool grayscale_ = false;
    bool multipleScans_ = false;
    int decodeCount_ = 0;
    QImage bitmap_;
    std::vector<QRgb> palette_;
};

} // namespace vcl

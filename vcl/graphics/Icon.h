#pragma once

#include "vcl/graphics/Graphic.h"

#include <QIcon>
#include <QImage>

#include <cstdint>
#include <span>

namespace vcl {

// An icon read from an icon file: the image nearest 32 x 32 that best fits the display's
// depth, its AND mask (or, in a 32-bit image that has one, its alpha channel) turned into
// transparency.
class TIcon final : public TGraphic {
public:
    // Reads a complete icon file. Raises EInvalidGraphic "アイコンイメージが不正です" for a type
    // field greater than 1 and for any other damage (no image, data that ends early, an image
    // that is not of 1, 4, 8, 24 or 32 bits per pixel, compressed or of a size that is not
    // positive).
    explicit TIcon(std::span<const std::uint8_t> file);

    int Width() const override { return image_.width(); }
    int Height() const override { return image_.height(); }
    void Draw(QPainter& canvas, QPoint topLeft) override;
    std::vector<QRgb> Palette() const override { return {}; }

    // Format_ARGB32; the pixels set in the mask are fully transparent.
    const QImage& Image() const { return image_; }

    // The system icon (a window's icon) made from the image the first time it is asked for;
    // needs a QGuiApplication.
    QIcon Handle() const;

private:
    QImage image_;
    mutable QIcon handle_;
};

} // namespace vcl

#pragma once

#include "vcl/SharedBytes.h"
#include "vcl/graphics/Graphic.h"

#include <QImage>

namespace vcl {

// A BMP picture, 24 bits per pixel or 8 bits with a colour table, a ready bitmap from the time
// it is read: its rows where they lie in the file, or copied once where they do not lie on
// 4-byte boundaries. The rows stay as the file stores them, bottom row first, so that reading
// a picture in the program's read-only data copies nothing. Its first draw pixel for pixel
// (not smoothed) makes a top-down 32-bit copy, which Qt paints as it is (rows drawn upside
// down take its slow general transformed path, on its thread pool); the copy goes again once
// the picture is hidden.
class TBitmap final : public TGraphic {
public:
    // Reads a complete BMP file. Raises EInvalidGraphic "ビットマップイメージが不正です" for a
    // missing "BM" signature, a plane count other than 1 and any other damage: data that ends
    // early, offsets past the end, sizes that are not positive, other depths or compression.
    // The file is kept, not copied, while its rows are drawn from it.
    explicit TBitmap(SharedBytes file);

    int Width() const override { return rows_.width(); }
    int Height() const override { return rows_.height(); }
    void Draw(QPainter& canvas, QPoint topLeft) override;
    void ReleaseDrawingCopy() override { drawn_ = QImage(); }

    // An 8-bit picture's 256-entry colour table; for a 24-bit picture a halftone palette when
    // the display has fewer than 24 bits per pixel at load, else none.
    std::vector<QRgb> Palette() const override { return palette_; }

    // The picture the right way up: Format_BGR888 for 24 bits per pixel, Format_Indexed8 with
    // the colour table for 8 bits.
    QImage Image() const
    {
        // flipped() came with Qt 6.9 and replaces mirrored(), which Qt 6.11 warns of.
#if QT_VERSION >= QT_VERSION_CHECK(6, 9, 0)
        return rows_.flipped(Qt::Vertical);
#else
        return rows_.mirrored();
#endif
    }

    // The rows as the file stores them, bottom row first: in the file where they lie on
    // 4-byte boundaries, else a copy.
    const QImage& StoredRows() const { return rows_; }

    // What Draw paints unsmoothed: the picture the right way up in Format_RGB32, made at the
    // first such draw since it was read or hidden; null before.
    const QImage& DrawingCopy() const { return drawn_; }

private:
    SharedBytes file_;
    QImage rows_;
    std::vector<QRgb> palette_;
    QImage drawn_;
};

} // namespace vcl

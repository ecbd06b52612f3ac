#include "vcl/graphics/Bitmap.h"

#include "vcl/Messages.h"
#include "vcl/graphics/Dib.h"
#include "vcl/graphics/Display.h"

#include <QtEndian>

#include <cstdint>
#include <cstring>

namespace vcl {
namespace {

constexpr int kPictureDepth = 24;

// A colour cube of six levels a channel and, between its six greys, forty more greys.
std::vector<QRgb> HalftonePalette()
{
    std::vector<QRgb> palette;
    palette.reserve(256);
    constexpr int kStep = 51;
    for (int r = 0; r <= 255; r += kStep)
        for (int g = 0; g <= 255; g += kStep)
            for (int b = 0; b <= 255; b += kStep)
                palette.push_back(qRgb(r, g, b));
    for (int base = 0; base < 255; base += kStep)
        for (int i = 1; i <= 8; ++i) {
            const int grey = base + (kStep * i + 4) / 9;
            palette.push_back(qRgb(grey, grey, grey));
        }
    return palette;
}

// Bottom-up Format_BGR888 or Format_Indexed8 rows as a top-down Format_RGB32 image, by hand:
// Qt's own conversion of these formats goes through its generic per-pixel path, several
// times slower. Null when there is no memory for it.
QImage TopDownRgb32(const QImage& rows)
{
    QImage image(rows.size(), QImage::Format_RGB32);
    if (image.isNull())
        return image;
    const int width = rows.width();
    const int height = rows.height();
    const QList<QRgb> colourTable = rows.colorTable();
    for (int y = 0; y < height; ++y) {
        const uchar* stored = rows.constScanLine(height - 1 - y);
        auto* pixels = reinterpret_cast<QRgb*>(image.scanLine(y));
        if (rows.format() == QImage::Format_Indexed8) {
            for (int x = 0; x < width; ++x)
                pixels[x] = colourTable[stored[x]];
            continue;
        }
        // Blue, green and red read as one little-endian word are the pixel's low 24 bits;
        // the last pixel of a row is read byte by byte, as its word may end past the rows.
        for (int x = 0; x + 1 < width; ++x) {
            std::uint32_t word;
            std::memcpy(&word, stored + 3 * std::size_t(x), sizeof word);
            pixels[x] = 0xFF000000u | qFromLittleEndian(word);
        }
        const uchar* last = stored + 3 * std::size_t(width - 1);
        pixels[width - 1] = qRgb(last[2], last[1], last[0]);
    }
    return image;
}

} // namespace

TBitmap::TBitmap(SharedBytes file) : file_(std::move(file))
{
    DibReader reader(file_.Span(), kInvalidBitmap);
    if (reader.U8() != 'B' || reader.U8() != 'M')
        reader.Fail();
    reader.Skip(8); // file size and reserved words: the record's length is the one that counts
    const std::uint32_t pixelsAt = reader.U32();

    const DibHeader header = ReadDibHeader(reader);
    if (header.bitCount != 8 && header.bitCount != 24)
        reader.Fail();
    const QList<QRgb> colourTable = ReadDibColourTable(reader, header);
    if (pixelsAt < reader.Position())
        reader.Fail();
    reader.Seek(pixelsAt);
    // The reader reads file_, which the bitmap keeps as long as its rows.
    rows_ = StoredDibRows(reader, header.width, header.height, header.bitCount, colourTable);

    if (header.bitCount == 8)
        palette_.assign(colourTable.begin(), colourTable.end());
    else if (DisplayDepth() < kPictureDepth)
        palette_ = HalftonePalette();
}

void TBitmap::Draw(QPainter& canvas, QPoint topLeft)
{
    // Smoothed, at a fractional device pixel ratio, Qt samples an upright copy a little
    // otherwise than the rows drawn flipped, at every edge: there the picture keeps its look
    // and is drawn from its rows as they are stored.
    if (!canvas.testRenderHint(QPainter::SmoothPixmapTransform)) {
        if (drawn_.isNull())
            drawn_ = TopDownRgb32(rows_);
        if (!drawn_.isNull()) {
            canvas.drawImage(topLeft, drawn_);
            return;
        }
    }
    // The bottom row first, drawn upside down: the picture comes out the right way up.
    const QTransform saved = canvas.transform();
    canvas.setTransform(QTransform(1, 0, 0, -1, topLeft.x(), topLeft.y() + rows_.height()), true);
    canvas.drawImage(QPoint(0, 0), rows_);
    canvas.setTransform(saved);
}

} // namespace vcl

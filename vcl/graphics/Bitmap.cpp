#include "vcl/graphics/Bitmap.h"

#include "vcl/Messages.h"
#include "vcl/graphics/Dib.h"
#include "vcl/graphics/Display.h"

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
    // The bottom row first, drawn upside down: the picture comes out the right way up.
    const QTransform saved = canvas.transform();
    canvas.setTransform(QTransform(1, 0, 0, -1, topLeft.x(), topLeft.y() + rows_.height()), true);
    canvas.drawImage(QPoint(0, 0), rows_);
    canvas.setTransform(saved);
}

} // namespace vcl

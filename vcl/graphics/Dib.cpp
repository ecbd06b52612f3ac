/*
 * Reads uncompressed device-independent bitmaps through a bounds-checked reader into QImages. The
 * calls follow the stored order: the header, whose depth and colour count size the colour table,
 * then that table, then the rows, each call leaving the reader where the next part is looked for.
 * Both row readers check the layout before taking pixels; one keeps the stored order and may
 * borrow the bytes, the other builds an upright image of its own.
 */
#include "vcl/graphics/Dib.h"

#include <cstdint>
#include <cstring>

namespace vcl {
namespace {

constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint32_t kUncompressed = 0;

bool IsIndexed(std::uint16_t bitCount) { return bitCount == 1 || bitCount == 4 || bitCount == 8; }

std::uint64_t StoredRowBytes(std::int32_t width, std::uint16_t bitCount)
{
    // Rounds a row up to whole 32-bit words: 3 pixels of 24 bits are 72 bits, (72 + 31) / 32 gives
    // 3 words, so 12 bytes, 3 of them padding.
    return (std::uint64_t(width) * bitCount + 31) / 32 * 4;
}

QImage::Format FormatFor(std::uint16_t bitCount)
{
    if (IsIndexed(bitCount))
        return QImage::Format_Indexed8;
    switch (bitCount) {
    case 24:
        return QImage::Format_BGR888;
    case 32:
        return QImage::Format_ARGB32; // blue, green, red, alpha: the stored order
    default:
        return QImage::Format_Invalid;
    }
}

// Spreads a row of 1- or 4-bit indices, first pixel in the high bits, to a byte a pixel.
void UnpackIndices(std::span<const std::uint8_t> stored, std::uint16_t bitCount, uchar* pixels, int width)
{
    const int perByte = 8 / bitCount;
    const int mask = (1 << bitCount) - 1;
    for (int x = 0; x < width; ++x) {
        // At 4 bits, pixel 0 shifts by 8 - 4 * 1 = 4 and pixel 1 by 8 - 4 * 2 = 0.
        const int shift = 8 - bitCount * (x % perByte + 1);
        pixels[x] = uchar(stored[std::size_t(x / perByte)] >> shift & mask);
    }
}

// How rows of a known depth are stored, refused unless the image has pixels
// and all of its rows lie in what is left to read.
struct DibRowLayout {
    QImage::Format format;
    std::uint64_t rowBytes;
};

DibRowLayout CheckedRowLayout(const DibReader& reader, std::int32_t width, std::int32_t height, std::uint16_t bitCount)
{
    const QImage::Format format = FormatFor(bitCount);
    if (format == QImage::Format_Invalid || width <= 0 || height <= 0)
        reader.Fail();
    const std::uint64_t rowBytes = StoredRowBytes(width, bitCount);
    // Even the largest positive width and height at 32 bits a pixel give a product below 2^64, so
    // it cannot wrap round to a small size that would pass.
    if (rowBytes * std::uint64_t(height) > reader.Remaining())
        reader.Fail();
    return {format, rowBytes};
}

// Refuses an image that could not be made, and gives an indexed one its colours.
void FinishRows(const DibReader& reader, QImage& image, const QList<QRgb>& colourTable)
{
    if (image.isNull())
        reader.Fail();
    if (image.format() == QImage::Format_Indexed8)
        image.setColorTable(colourTable);
}

} // namespace

DibHeader ReadDibHeader(DibReader& reader)
{
    const std::size_t start = reader.Position();
    const std::uint32_t size = reader.U32();
    if (size < kInfoHeaderSize)
        reader.Fail();
    DibHeader header{};
    header.width = reader.I32();
    header.height = reader.I32();
    const std::uint16_t planes = reader.U16();
    header.bitCount = reader.U16();
    const std::uint32_t compression = reader.U32();
    reader.Skip(12); // image size and resolution: the rows are measured from width and depth
    header.coloursUsed = reader.U32();
    if (planes != 1 || compression != kUncompressed)
        reader.Fail();
    // The size counts from the header's first byte. The fields read so far end 36 bytes in, so
    // even a 40-byte header has 4 bytes left to pass.
    reader.Seek(std::uint64_t(start) + size);
    return header;
}

QList<QRgb> ReadDibColourTable(DibReader& reader, const DibHeader& header)
{
    if (!IsIndexed(header.bitCount)) {
        reader.Skip(std::uint64_t(header.coloursUsed) * 4);
        return {};
    }
    const std::uint32_t tableColours = 1u << header.bitCount;
    // A 4-bit image has room for 16 colours: a stored 0 reads all 16, 10 reads 40 bytes and leaves
    // six black, and 17 is refused before the loop could write past the table.
    const std::uint32_t count = header.coloursUsed == 0 ? tableColours : header.coloursUsed;
    if (count > tableColours)
        reader.Fail();
    QList<QRgb> table(tableColours, qRgb(0, 0, 0));
    for (std::uint32_t i = 0; i < count; ++i) {
        const auto entry = reader.Bytes(4);
        table[i] = qRgb(entry[2], entry[1], entry[0]);
    }
    return table;
}

QImage StoredDibRows(DibReader& reader, std::int32_t width, std::int32_t height, std::uint16_t bitCount,
                     const QList<QRgb>& colourTable)
{
    const auto [format, rowBytes] = CheckedRowLayout(reader, width, height, bitCount);
    const auto rows = reader.Bytes(rowBytes * std::uint64_t(height));

    QImage image;
    // One check covers all the rows: rowBytes is a multiple of 4, so an aligned first row aligns
    // the rest.
    if (reinterpret_cast<std::uintptr_t>(rows.data()) % 4 == 0) {
        image = QImage(rows.data(), width, height, qsizetype(rowBytes), format);
    } else {
        image = QImage(width, height, format);
        if (!image.isNull())
            for (int y = 0; y < height; ++y)
                std::memcpy(
                    image.scanLine(y), rows.data() + std::size_t(y) * rowBytes, std::size_t(width) * bitCount / 8);
    }
    FinishRows(reader, image, colourTable);
    return image;
}

QImage ReadDibRows(DibReader& reader, std::int32_t width, std::int32_t height, std::uint16_t bitCount,
                   const QList<QRgb>& colourTable)
{
    const auto [format, rowBytes] = CheckedRowLayout(reader, width, height, bitCount);

    QImage image(width, height, format);
    FinishRows(reader, image, colourTable);
    const std::size_t pixelBytes = std::size_t(width) * bitCount / 8;
    // The first row read fills the last line of the image; the reader ends just past the top row,
    // where an icon's mask begins.
    for (int y = height - 1; y >= 0; --y) {
        const auto stored = reader.Bytes(rowBytes);
        if (bitCount < 8)
            UnpackIndices(stored, bitCount, image.scanLine(y), width);
        else
            std::memcpy(image.scanLine(y), stored.data(), pixelBytes);
    }
    return image;
}

} // namespace vcl

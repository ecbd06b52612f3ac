#include "vcl/graphics/Icon.h"

#include "vcl/Messages.h"
#include "vcl/graphics/Dib.h"
#include "vcl/graphics/Display.h"

#include <QPixmap>

#include <cstdlib>

namespace vcl {
namespace {

constexpr std::uint16_t kIconType = 1;
constexpr int kPreferredSize = 32;
constexpr std::size_t kImageBitCountAt = 14;

struct DirectoryEntry {
    int width;
    int height;
    int bitsPerPixel; // 0 where neither the entry nor its image header can tell
    std::uint32_t size;
    std::uint32_t position;
};

// A directory stores 256 pixels as 0.
int EntrySize(std::uint8_t stored) { return stored == 0 ? 256 : stored; }

int DistanceFromPreferred(const DirectoryEntry& entry)
{
    return std::abs(entry.width - kPreferredSize) + std::abs(entry.height - kPreferredSize);
}

// The image header's depth is the one its pixels are read by; the directory's is a fallback
// for an image whose header lies past the data (reading that image fails anyway).
int BitsPerPixel(std::span<const std::uint8_t> file, std::uint32_t position, std::uint16_t listed)
{
    const std::uint64_t at = std::uint64_t(position) + kImageBitCountAt;
    if (at + 2 > file.size())
        return listed;
    return file[at] | file[at + 1] << 8;
}

// Of two images of the size nearest 32 x 32, the better fit for the display: the deepest one
// the display can show, or else the shallowest.
bool FitsDepthBetter(int candidate, int chosen, int display)
{
    const bool candidateShows = candidate <= display;
    const bool chosenShows = chosen <= display;
    if (candidateShows != chosenShows)
        return candidateShows;
    return candidateShows ? candidate > chosen : candidate < chosen;
}

DirectoryEntry ReadBestEntry(DibReader& reader, std::span<const std::uint8_t> file)
{
    reader.Skip(2); // reserved
    if (reader.U16() > kIconType)
        reader.Fail();
    const std::uint16_t count = reader.U16();
    if (count == 0)
        reader.Fail();
    const int display = DisplayDepth();
    DirectoryEntry best{};
    for (std::uint16_t i = 0; i < count; ++i) {
        DirectoryEntry entry{};
        entry.width = EntrySize(reader.U8());
        entry.height = EntrySize(reader.U8());
        reader.Skip(4); // colour count, reserved, planes
        const std::uint16_t listedBits = reader.U16();
        entry.size = reader.U32();
        entry.position = reader.U32();
        entry.bitsPerPixel = BitsPerPixel(file, entry.position, listedBits);
        const int distance = DistanceFromPreferred(entry), bestDistance = DistanceFromPreferred(best);
        if (i == 0 || distance < bestDistance
            || (distance == bestDistance && FitsDepthBetter(entry.bitsPerPixel, best.bitsPerPixel, display)))
            best = entry;
    }
    return best;
}

// A 32-bit image whose fourth bytes are all zero predates alpha: it is opaque, and only its
// mask makes pixels transparent.
bool HasAlpha(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        const auto* pixels = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(pixels[x]) != 0)
                return true;
    }
    return false;
}

void MakeOpaque(QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        auto* pixels = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            pixels[x] |= 0xFF000000u;
    }
}

// Clears every pixel whose bit is set in the AND mask: 1 bit a pixel, rows padded to 4
// bytes and stored bottom row first, like the colour rows before it.
void ApplyMask(DibReader& reader, QImage& image)
{
    const std::uint64_t rowBytes = (std::uint64_t(image.width()) + 31) / 32 * 4;
    for (int y = image.height() - 1; y >= 0; --y) {
        const auto mask = reader.Bytes(rowBytes);
        auto* pixels = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (mask[x / 8] & (0x80 >> (x % 8)))
                pixels[x] = qRgba(0, 0, 0, 0);
    }
}

} // namespace

TIcon::TIcon(std::span<const std::uint8_t> file)
{
    DibReader directory(file, kInvalidIcon);
    const DirectoryEntry entry = ReadBestEntry(directory, file);
    directory.Seek(entry.position);

    // The image header's height covers the colour rows and the mask rows.
    DibReader reader(directory.Bytes(entry.size), kInvalidIcon);
    const DibHeader header = ReadDibHeader(reader);
    if (header.height % 2 != 0)
        reader.Fail();
    const QList<QRgb> colourTable = ReadDibColourTable(reader, header);
    image_ = ReadDibRows(reader, header.width, header.height / 2, header.bitCount, colourTable)
                 .convertToFormat(QImage::Format_ARGB32);
    // An image with an alpha channel is drawn by it; the mask after it is read all the same.
    if (header.bitCount == 32 && HasAlpha(image_)) {
        reader.Skip((std::uint64_t(image_.width()) + 31) / 32 * 4 * std::uint64_t(image_.height()));
        return;
    }
    if (header.bitCount == 32)
        MakeOpaque(image_);
    ApplyMask(reader, image_);
}

void TIcon::Draw(QPainter& canvas, QPoint topLeft) { canvas.drawImage(topLeft, image_); }

QIcon TIcon::Handle() const
{
    if (handle_.isNull())
        handle_ = QIcon(QPixmap::fromImage(image_));
    return handle_;
}

} // namespace vcl

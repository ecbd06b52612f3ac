#include "vcl/graphics/Icon.h"

#include <QPixmap>
#include <cstdlib>

#include "vcl/graphics/Dib.h"

namespace vcl {
namespace {

constexpr const char* kInvalidIcon = "アイコンイメージが不正です";
constexpr std::uint16_t kIconType = 1;
constexpr int kPreferredSize = 32;

struct DirectoryEntry {
    int width;
    int height;
    std::uint32_t size;
    std::uint32_t position;
};

// A directory stores 256 pixels as 0.
int EntrySize(std::uint8_t stored) { return stored == 0 ? 256 : stored; }

int DistanceFromPreferred(const DirectoryEntry& entry) {
    return std::abs(entry.width - kPreferredSize) + std::abs(entry.height - kPreferredSize);
}

DirectoryEntry ReadNearestEntry(DibReader& reader) {
    reader.Skip(2); // reserved
    if (reader.U16() > kIconType) reader.Fail();
    const std::uint16_t count = reader.U16();
    if (count == 0) reader.Fail();
    DirectoryEntry nearest{};
    for (std::uint16_t i = 0; i < count; ++i) {
        DirectoryEntry entry{};
        entry.width = EntrySize(reader.U8());
        entry.height = EntrySize(reader.U8());
        reader.Skip(6); // colour count, reserved, planes and depth: the image header has them
        entry.size = reader.U32();
        entry.position = reader.U32();
        if (i == 0 || DistanceFromPreferred(entry) < DistanceFromPreferred(nearest)) nearest = entry;
    }
    return nearest;
}

// Clears every pixel whose bit is set in the AND mask: 1 bit a pixel, rows padded to 4
// bytes and stored bottom row first, like the colour rows before it.
void ApplyMask(DibReader& reader, QImage& image) {
    const std::uint64_t rowBytes = (std::uint64_t(image.width()) + 31) / 32 * 4;
    for (int y = image.height() - 1; y >= 0; --y) {
        const auto mask = reader.Bytes(rowBytes);
        auto* pixels = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (mask[x / 8] & (0x80 >> (x % 8))) pixels[x] = qRgba(0, 0, 0, 0);
    }
}

} // namespace

TIcon::TIcon(std::span<const std::uint8_t> file) {
    DibReader directory(file, kInvalidIcon);
    const DirectoryEntry entry = ReadNearestEntry(directory);
    directory.Seek(entry.position);

    // The image header's height covers the colour rows and the mask rows.
    DibReader reader(directory.Bytes(entry.size), kInvalidIcon);
    const DibHeader header = ReadDibHeader(reader);
    if (header.height % 2 != 0) reader.Fail();
    const QList<QRgb> colourTable = ReadDibColourTable(reader, header);
    image_ = ReadDibRows(reader, header.width, header.height / 2, header.bitCount, colourTable)
                 .convertToFormat(QImage::Format_ARGB32);
    ApplyMask(reader, image_);
}

void TIcon::Draw(QPainter& canvas, QPoint topLeft) { canvas.drawImage(topLeft, image_); }

QIcon TIcon::Handle() const {
    if (handle_.isNull()) handle_ = QIcon(QPixmap::fromImage(image_));
    return handle_;
}

} // namespace vcl

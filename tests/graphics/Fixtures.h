#pragma once

#include "vcl/FormStream.h"
#include "vcl/graphics/Display.h"
#include "vcl/graphics/Graphic.h"
#include "vcl/graphics/Picture.h"

#include <QImage>
#include <QList>

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace fixtures {

using Bytes = std::vector<std::uint8_t>;

void PutU16(Bytes& bytes, std::size_t at, std::uint16_t value);
void PutU32(Bytes& bytes, std::size_t at, std::uint32_t value);

// Offsets of BMP fields.
inline constexpr std::size_t kBmpPixelsAt = 10, kBmpHeaderSize = 14, kBmpWidth = 18, kBmpHeight = 22, kBmpPlanes = 26,
                             kBmpBitCount = 28, kBmpCompression = 30, kBmpColoursUsed = 46;

// A bottom-up 24-bit BMP of image's pixels.
Bytes Bmp24(const QImage& image);
// A bottom-up 8-bit BMP: index(x, y) into a colour table of table's entries.
Bytes Bmp8(int width, int height, const QList<QRgb>& table, const std::function<std::uint8_t(int x, int y)>& index);

// Offsets of icon fields, first directory entry and its image header.
inline constexpr std::size_t kIconType = 2, kIconCount = 4, kIconEntrySize = 14, kIconEntryPosition = 18,
                             kIconImage = 22, kIconImageHeight = 30, kIconImageBitCount = 36;

struct IconImage {
    int size;
    Bytes bytes; // header, colour table, colour rows, AND mask
};
// An icon image of size x size pixels at 1, 4 or 8 bits a pixel, its colour table filled up
// to 2, 16 or 256 entries with black.
IconImage MakeIconImage(int size, const QList<QRgb>& table, const std::function<std::uint8_t(int x, int y)>& index,
                        const std::function<bool(int x, int y)>& masked, int bitCount = 8);
// A 32-bit icon image: blue, green, red and the colour's alpha a pixel.
IconImage MakeIconImage32(int size, const std::function<QRgb(int x, int y)>& colour,
                          const std::function<bool(int x, int y)>& masked);
Bytes IconFile(const std::vector<IconImage>& images);

// The seven-colour 32 x 32 icon used throughout: colour (x + y) % 7, corners masked.
QList<QRgb> IconColours();
Bytes CornerMaskedIcon();

// Red across, green down, blue high in two opposite quadrants: any flip or channel swap shows.
QImage TestPattern(int width, int height);

struct JpegOptions {
    bool grey = false;
    bool progressive = false;
    bool arithmetic = false;         // arithmetic coding in place of Huffman's
    bool cmyk = false;               // four components, the image's red, green, blue and padding bytes as C, M, Y, K
    std::size_t appSegmentBytes = 0; // an APP2 segment of this many bytes, 0 for none
};
Bytes EncodeJpeg(const QImage& image, const JpegOptions& options = {});

// libjpeg's own decode with its own memory source: output scale 1/1, JDCT_ISLOW, fancy
// upsampling; with toPalette, 236 colours, two-pass quantisation and Floyd-Steinberg.
QImage ReferenceDecode(const Bytes& jpeg, bool toPalette = false);

// The offset of the first marker with this code after the start of image.
std::size_t FindMarker(const Bytes& jpeg, std::uint8_t code);

// A picture record as a form definition holds one.
using vcl::PictureRecord;

inline constexpr QRgb kSentinel = 0xFF010203;

// Paints graphic at `at` on a canvas of size filled with kSentinel.
QImage Render(vcl::TGraphic& graphic, QSize size, QPoint at = {});
QImage Render(vcl::TPicture& picture, QSize size, QPoint at = {});

// Sets the display depth for one test and restores the previous one after it.
class ScopedDisplayDepth {
public:
    explicit ScopedDisplayDepth(int bitsPerPixel) : previous_(vcl::DisplayDepth())
    {
        vcl::SetDisplayDepth(bitsPerPixel);
    }
    ~ScopedDisplayDepth() { vcl::SetDisplayDepth(previous_); }
    ScopedDisplayDepth(const ScopedDisplayDepth&) = delete;
    ScopedDisplayDepth& operator=(const ScopedDisplayDepth&) = delete;

private:
    int previous_;
};

} // namespace fixtures

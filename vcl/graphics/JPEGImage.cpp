#include "vcl/graphics/JPEGImage.h"

#include "vcl/graphics/Display.h"
#include "vcl/graphics/JpegDecompressor.h"

#include <jerror.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstring>

namespace vcl {
namespace {

constexpr int kPaletteDepth = 8;
constexpr int kPaletteColours = 236;
// Refuses a header that claims an absurd size before anything is allocated for it.
constexpr std::uint64_t kMaxDecodeBytes = std::uint64_t{256} << 20;

// A zeroed bitmap in a mapping of its own. Its pages are mapped in all at once: left to the first
// writes, each fresh page faults in on its own, which costs more than decoding the picture into
// them. Its last row ends against an inaccessible page, so that a write past the rows faults
// there and then. The mapping's length is kept in its first bytes, ahead of the rows.
QImage ZeroedBitmap(int width, int height, QImage::Format format)
{
    const std::size_t page = std::size_t(sysconf(_SC_PAGESIZE));
    const qsizetype rowBytes = (qsizetype{width} * QImage::toPixelFormat(format).bitsPerPixel() + 31) / 32 * 4;
    const std::size_t pixelBytes = std::size_t(rowBytes) * std::size_t(height);
    std::size_t length = (sizeof length + pixelBytes + page - 1) / page * page + page;
    void* const mapping
        = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
    if (mapping == MAP_FAILED)
        return {};
    uchar* const guard = static_cast<uchar*>(mapping) + length - page;
    mprotect(guard, page, PROT_NONE);
    std::memcpy(mapping, &length, sizeof length);
    const auto unmap = [](void* start) {
        std::size_t mapped;
        std::memcpy(&mapped, start, sizeof mapped);
        munmap(start, mapped);
    };
    return QImage(guard - pixelBytes, width, height, rowBytes, format, unmap, mapping);
}

// What a decode holds at once, a pixel: the bitmap and the library's whole-image buffers, the
// coefficients of a picture of several scans (2 bytes a sample) and the colours the two-pass
// palette reduction collects before it chooses (3 bytes a pixel).
bool TooLargeToDecode(const jpeg_decompress_struct& info, bool multipleScans)
{
    std::uint64_t bytesPerPixel = info.quantize_colors ? 1 : info.num_components;
    if (info.quantize_colors && info.two_pass_quantize)
        bytesPerPixel += 3;
    if (multipleScans)
        bytesPerPixel += 2 * std::uint64_t(info.num_components);
    return std::uint64_t{info.image_width} * info.image_height * bytesPerPixel > kMaxDecodeBytes;
}

QImage::Format BitmapFormat(const jpeg_decompress_struct& info)
{
    if (info.quantize_colors)
        return QImage::Format_Indexed8;
    return info.out_color_components == 1 ? QImage::Format_Grayscale8 : QImage::Format_RGB888;
}

// One entry per colour of the library's map: its rows are red, green and blue, or a single
// grey row for grey-scale output.
std::vector<QRgb> ColourMapPalette(const jpeg_decompress_struct& info)
{
    std::vector<QRgb> palette;
    for (int i = 0; i < info.actual_number_of_colors; ++i) {
        if (info.out_color_components == 1) {
            const int grey = info.colormap[0][i];
            palette.push_back(qRgb(grey, grey, grey));
        } else {
            palette.push_back(qRgb(info.colormap[0][i], info.colormap[1][i], info.colormap[2][i]));
        }
    }
    return palette;
}

} // namespace

TJPEGImage::TJPEGImage(SharedBytes file) : data_(std::move(file))
{
    JpegDecompressor decompressor(data_.Span());
    decompressor.Run([this](jpeg_decompress_struct& info) {
        JpegDecompressor::ReadHeader(info);
        multipleScans_ = jpeg_has_multiple_scans(&info);
    });
    const jpeg_decompress_struct& info = decompressor.Info();
    width_ = static_cast<int>(info.image_width);
    height_ = static_cast<int>(info.image_height);
    grayscale_ = info.num_components == 1;
}

void TJPEGImage::Draw(QPainter& canvas, QPoint topLeft)
{
    if (decodeCount_ == 0)
        Decode();
    if (!bitmap_.isNull())
        canvas.drawImage(topLeft, bitmap_);
}

void TJPEGImage::Decode()
{
    ++decodeCount_;
    const bool toPalette = DisplayDepth() <= kPaletteDepth;
    JpegDecompressor decompressor(data_.Span());
    decompressor.Run([toPalette](jpeg_decompress_struct& info) {
        JpegDecompressor::ReadHeader(info);
        info.scale_num = 1;
        info.scale_denom = 1;
        // The library's own choice, RGB or grey, is what a bitmap holds; for data of other
        // colour spaces (CMYK and the like) ask for RGB, so that the library reports what
        // it cannot convert instead of handing over rows of another width.
        if (info.out_color_space != JCS_GRAYSCALE && info.out_color_space != JCS_RGB)
            info.out_color_space = JCS_RGB;
        info.dct_method = JDCT_ISLOW;
        info.do_fancy_upsampling = TRUE;
        if (toPalette) {
            info.quantize_colors = TRUE;
            info.desired_number_of_colors = kPaletteColours;
            info.two_pass_quantize = TRUE;
            info.dither_mode = JDITHER_FS;
        }
    });
    const jpeg_decompress_struct& info = decompressor.Info();
    if (TooLargeToDecode(info, multipleScans_))
        throw JpegError(JERR_OUT_OF_MEMORY);
    decompressor.Run([](jpeg_decompress_struct& started) { jpeg_start_decompress(&started); });

    // Rows that a failure leaves undecoded stay zero, as in a fresh device-independent bitmap.
    bitmap_
        = ZeroedBitmap(static_cast<int>(info.output_width), static_cast<int>(info.output_height), BitmapFormat(info));
    if (bitmap_.isNull())
        throw JpegError(JERR_OUT_OF_MEMORY);
    if (info.quantize_colors) {
        palette_ = ColourMapPalette(info);
        bitmap_.setColorTable(QList<QRgb>(palette_.begin(), palette_.end()));
    }

    uchar* const rows = bitmap_.bits();
    const qsizetype rowBytes = bitmap_.bytesPerLine();
    decompressor.Run([rows, rowBytes](jpeg_decompress_struct& reading) {
        while (reading.output_scanline < reading.output_height) {
            JSAMPROW row = rows + qsizetype{reading.output_scanline} * rowBytes;
            jpeg_read_scanlines(&reading, &row, 1);
        }
        jpeg_finish_decompress(&reading);
    });
}

} // namespace vcl

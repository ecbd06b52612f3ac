#include "Fixtures.h"

#include <QPainter>

#include <cstdio>
#include <jpeglib.h>

#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>

namespace fixtures {
namespace {

void AppendU16(Bytes& bytes, std::uint16_t value)
{
    bytes.push_back(value & 0xFF);
    bytes.push_back(value >> 8);
}

void AppendU32(Bytes& bytes, std::uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        bytes.push_back((value >> shift) & 0xFF);
}

std::size_t RowBytes(int width, int bitCount) { return (std::size_t(width) * bitCount + 31) / 32 * 4; }

void AppendInfoHeader(Bytes& bytes, int width, int height, int bitCount, std::uint32_t colours)
{
    AppendU32(bytes, 40);
    AppendU32(bytes, width);
    AppendU32(bytes, height);
    AppendU16(bytes, 1);
    AppendU16(bytes, bitCount);
    AppendU32(bytes, 0); // uncompressed
    AppendU32(bytes, RowBytes(width, bitCount) * height);
    AppendU32(bytes, 2834);
    AppendU32(bytes, 2834);
    AppendU32(bytes, colours);
    AppendU32(bytes, colours);
}

void AppendColourTable(Bytes& bytes, const QList<QRgb>& table, int entries)
{
    for (int i = 0; i < entries; ++i) {
        const QRgb colour = i < table.size() ? table[i] : qRgb(0, 0, 0);
        bytes.insert(bytes.end(),
                     {std::uint8_t(qBlue(colour)), std::uint8_t(qGreen(colour)), std::uint8_t(qRed(colour)), 0});
    }
}

Bytes BmpFile(int width, int height, int bitCount, const QList<QRgb>& table,
              const std::function<void(Bytes&, int y)>& appendRow)
{
    const std::uint32_t tableBytes = table.size() * 4;
    const std::uint32_t pixelsAt = 14 + 40 + tableBytes;
    Bytes bytes{'B', 'M'};
    AppendU32(bytes, pixelsAt + RowBytes(width, bitCount) * height);
    AppendU32(bytes, 0);
    AppendU32(bytes, pixelsAt);
    AppendInfoHeader(bytes, width, height, bitCount, table.size());
    AppendColourTable(bytes, table, table.size());
    for (int y = height - 1; y >= 0; --y) {
        const std::size_t rowStart = bytes.size();
        appendRow(bytes, y);
        bytes.resize(rowStart + RowBytes(width, bitCount), 0);
    }
    return bytes;
}

} // namespace

void PutU16(Bytes& bytes, std::size_t at, std::uint16_t value)
{
    bytes.at(at) = value & 0xFF;
    bytes.at(at + 1) = value >> 8;
}

void PutU32(Bytes& bytes, std::size_t at, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes.at(at + i) = (value >> (8 * i)) & 0xFF;
}

Bytes Bmp24(const QImage& image)
{
    return BmpFile(image.width(), image.height(), 24, {}, [&](Bytes& bytes, int y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb colour = image.pixel(x, y);
            bytes.insert(bytes.end(),
                         {std::uint8_t(qBlue(colour)), std::uint8_t(qGreen(colour)), std::uint8_t(qRed(colour))});
        }
    });
}

Bytes Bmp8(int width, int height, const QList<QRgb>& table, const std::function<std::uint8_t(int x, int y)>& index)
{
    return BmpFile(width, height, 8, table, [&](Bytes& bytes, int y) {
        for (int x = 0; x < width; ++x)
            bytes.push_back(index(x, y));
    });
}

namespace {

IconImage IconImageOf(int size, int bitCount, const QList<QRgb>& table,
                      const std::function<void(Bytes&, int y)>& appendRow,
                      const std::function<bool(int x, int y)>& masked)
{
    Bytes bytes;
    AppendInfoHeader(bytes, size, 2 * size, bitCount, table.size());
    AppendColourTable(bytes, table, table.size());
    for (int y = size - 1; y >= 0; --y) {
        const std::size_t rowStart = bytes.size();
        appendRow(bytes, y);
        bytes.resize(rowStart + RowBytes(size, bitCount), 0);
    }
    for (int y = size - 1; y >= 0; --y) {
        const std::size_t rowStart = bytes.size();
        bytes.resize(rowStart + RowBytes(size, 1), 0);
        for (int x = 0; x < size; ++x)
            if (masked(x, y))
                bytes[rowStart + x / 8] |= 0x80 >> (x % 8);
    }
    return {size, bytes};
}

} // namespace

IconImage MakeIconImage(int size, const QList<QRgb>& table, const std::function<std::uint8_t(int x, int y)>& index,
                        const std::function<bool(int x, int y)>& masked, int bitCount)
{
    QList<QRgb> fullTable = table;
    fullTable.resize(1 << bitCount, qRgb(0, 0, 0));
    return IconImageOf(
        size,
        bitCount,
        fullTable,
        [&](Bytes& bytes, int y) {
            const std::size_t rowStart = bytes.size();
            bytes.resize(rowStart + RowBytes(size, bitCount), 0);
            for (int x = 0; x < size; ++x) {
                const int bit = x * bitCount;
                bytes[rowStart + bit / 8] |= std::uint8_t(index(x, y) << (8 - bitCount - bit % 8));
            }
        },
        masked);
}

IconImage MakeIconImage32(int size, const std::function<QRgb(int x, int y)>& colour,
                          const std::function<bool(int x, int y)>& masked)
{
    return IconImageOf(
        size,
        32,
        {},
        [&](Bytes& bytes, int y) {
            for (int x = 0; x < size; ++x) {
                const QRgb c = colour(x, y);
                bytes.insert(
                    bytes.end(),
                    {std::uint8_t(qBlue(c)), std::uint8_t(qGreen(c)), std::uint8_t(qRed(c)), std::uint8_t(qAlpha(c))});
            }
        },
        masked);
}

Bytes IconFile(const std::vector<IconImage>& images)
{
    Bytes bytes;
    AppendU16(bytes, 0);
    AppendU16(bytes, 1);
    AppendU16(bytes, images.size());
    std::uint32_t position = 6 + 16 * images.size();
    for (const IconImage& image : images) {
        bytes.insert(bytes.end(), {std::uint8_t(image.size), std::uint8_t(image.size), 0, 0});
        AppendU16(bytes, 0);
        AppendU16(bytes, 0);
        AppendU32(bytes, image.bytes.size());
        AppendU32(bytes, position);
        position += image.bytes.size();
    }
    for (const IconImage& image : images)
        bytes.insert(bytes.end(), image.bytes.begin(), image.bytes.end());
    return bytes;
}

QList<QRgb> IconColours()
{
    return {qRgb(60, 0, 90),
            qRgb(255, 230, 0),
            qRgb(255, 255, 170),
            qRgb(90, 90, 20),
            qRgb(0, 60, 200),
            qRgb(90, 140, 255),
            qRgb(10, 20, 120)};
}

Bytes CornerMaskedIcon()
{
    const int last = 31;
    return IconFile({MakeIconImage(
        32,
        IconColours(),
        [](int x, int y) { return std::uint8_t((x + y) % 7); },
        [last](int x, int y) { return (x == 0 || x == last) && (y == 0 || y == last); })});
}

QImage TestPattern(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB888);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const bool blue = (x < width / 2) != (y < height / 2);
            image.setPixel(x, y, qRgb(x * 255 / (width - 1), y * 255 / (height - 1), blue ? 220 : 30));
        }
    return image;
}

Bytes EncodeJpeg(const QImage& image, const JpegOptions& options)
{
    const QImage source = image.convertToFormat(options.grey   ? QImage::Format_Grayscale8
                                                : options.cmyk ? QImage::Format_RGBX8888
                                                               : QImage::Format_RGB888);
    jpeg_compress_struct info{};
    jpeg_error_mgr error{};
    info.err = jpeg_std_error(&error);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = source.width();
    info.image_height = source.height();
    info.input_components = options.grey ? 1 : options.cmyk ? 4 : 3;
    info.in_color_space = options.grey ? JCS_GRAYSCALE : options.cmyk ? JCS_CMYK : JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 75, TRUE);
    if (options.progressive)
        jpeg_simple_progression(&info);
    info.arith_code = options.arithmetic;
    jpeg_start_compress(&info, TRUE);
    if (options.appSegmentBytes > 0) {
        // End-of-image markers throughout: a reader that fails to skip the segment stops at one.
        Bytes payload(options.appSegmentBytes);
        for (std::size_t i = 0; i < payload.size(); ++i)
            payload[i] = i % 2 == 0 ? 0xFF : JPEG_EOI;
        jpeg_write_marker(&info, JPEG_APP0 + 2, payload.data(), payload.size());
    }
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<uchar*>(source.constScanLine(info.next_scanline));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    Bytes jpeg(buffer, buffer + size);
    std::free(buffer);
    return jpeg;
}

QImage ReferenceDecode(const Bytes& jpeg, bool toPalette)
{
    jpeg_decompress_struct info{};
    jpeg_error_mgr error{};
    info.err = jpeg_std_error(&error);
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, jpeg.data(), jpeg.size());
    jpeg_read_header(&info, TRUE);
    info.dct_method = JDCT_ISLOW;
    info.do_fancy_upsampling = TRUE;
    if (toPalette) {
        info.quantize_colors = TRUE;
        info.desired_number_of_colors = 236;
        info.two_pass_quantize = TRUE;
        info.dither_mode = JDITHER_FS;
    }
    jpeg_start_decompress(&info);
    const QImage::Format format = toPalette                        ? QImage::Format_Indexed8
                                  : info.out_color_components == 1 ? QImage::Format_Grayscale8
                                                                   : QImage::Format_RGB888;
    QImage image(info.output_width, info.output_height, format);
    if (toPalette) {
        QList<QRgb> table;
        for (int i = 0; i < info.actual_number_of_colors; ++i)
            table.push_back(info.out_color_components == 1
                                ? qRgb(info.colormap[0][i], info.colormap[0][i], info.colormap[0][i])
                                : qRgb(info.colormap[0][i], info.colormap[1][i], info.colormap[2][i]));
        image.setColorTable(table);
    }
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = image.scanLine(info.output_scanline);
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return image;
}

std::size_t FindMarker(const Bytes& jpeg, std::uint8_t code)
{
    for (std::size_t i = 2; i + 1 < jpeg.size(); ++i)
        if (jpeg[i] == 0xFF && jpeg[i + 1] == code)
            return i;
    throw std::logic_error("the fixture has no marker " + std::to_string(code));
}

namespace {

template <typename Paintable>
QImage RenderOnSentinel(Paintable& paintable, QSize size, QPoint at)
{
    QImage canvas(size, QImage::Format_ARGB32);
    canvas.fill(kSentinel);
    QPainter painter(&canvas);
    paintable.Draw(painter, at);
    return canvas;
}

} // namespace

QImage Render(vcl::TGraphic& graphic, QSize size, QPoint at) { return RenderOnSentinel(graphic, size, at); }

QImage Render(vcl::TPicture& picture, QSize size, QPoint at) { return RenderOnSentinel(picture, size, at); }

} // namespace fixtures

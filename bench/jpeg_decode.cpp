// One decode of a JPEG file the way the program does it, in a fresh process: prints the
// nanoseconds of reading the header, decoding into the picture's bitmap and drawing it onto a
// 1 x 1 canvas, so that the drawing adds next to nothing. The file is read beforehand, and a
// small picture of the bitmap's format is drawn first, so that the painter's own first-use
// costs stay out of the time as djpeg's output writing does.
// A second number follows: the nanoseconds of making and filling one more bitmap of that size
// and format from fresh memory, the part of the decode djpeg, which keeps one row, never pays.

#include "vcl/graphics/Display.h"
#include "vcl/graphics/JPEGImage.h"

#include <QFile>
#include <QImage>
#include <QPainter>

#include <cstdio>
#include <time.h>

#include <cstdint>
#include <span>

namespace {

std::int64_t MonotonicNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return std::int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FILE.jpg\n", argv[0]);
        return 2;
    }
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "%s: cannot read %s\n", argv[0], argv[1]);
        return 1;
    }
    const QByteArray bytes = file.readAll();
    const std::span data(reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size()));
    vcl::SetDisplayDepth(24);
    QImage canvas(1, 1, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&canvas);
    QImage warmUp(2, 2, QImage::Format_RGB888);
    warmUp.fill(0);
    painter.drawImage(QPoint(0, 0), warmUp);

    const std::int64_t start = MonotonicNanoseconds();
    vcl::TJPEGImage jpeg(vcl::SharedBytes::InPlace(data));
    jpeg.Draw(painter, {0, 0});
    const std::int64_t end = MonotonicNanoseconds();

    if (jpeg.Bitmap().isNull())
        return 1;

    const std::int64_t freshStart = MonotonicNanoseconds();
    QImage fresh(jpeg.Bitmap().size(), jpeg.Bitmap().format());
    fresh.fill(0);
    const std::int64_t freshEnd = MonotonicNanoseconds();

    std::printf("%lld %lld\n", static_cast<long long>(end - start), static_cast<long long>(freshEnd - freshStart));
    return 0;
}

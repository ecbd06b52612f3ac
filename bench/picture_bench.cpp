// Loading and first drawing of the built-in pictures: a JPEG's header read and its one
// decode (at the first paint), a BMP's load into a ready image, and a repaint of each.

#include "vcl/graphics/Bitmap.h"
#include "vcl/graphics/Display.h"
#include "vcl/graphics/JPEGImage.h"

#include <QFile>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// Both a file that cannot be opened and an empty one come back as an empty vector, which the
// benchmarks report as a missing asset. The bytes are copied out, so they outlive the QByteArray.
std::vector<std::uint8_t> ReadAsset(const char* name)
{
    QFile file(QString::fromStdString(std::string(LUNAPA_ASSETS_DIR) + "/" + name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray content = file.readAll();
    return {content.begin(), content.end()};
}

// QImage leaves these pixels uninitialised; no benchmark here reads them back.
QImage Control() { return QImage(280, 200, QImage::Format_ARGB32_Premultiplied); }

// state.range(0): the display depth, 24 for full colour or 8 for the palette path.
void JpegLoadAndFirstDraw(benchmark::State& state)
{
    const auto bytes = ReadAsset("image3.jpg");
    if (bytes.empty())
        return state.SkipWithError("assets/image3.jpg is missing");
    vcl::SetDisplayDepth(static_cast<int>(state.range(0)));
    QImage canvas = Control();
    QPainter painter(&canvas);
    for (auto _ : state) {
        // A new object each pass keeps the one-time decode inside the measurement; a picture kept
        // across passes would decode only in the first. The bytes are declared outside the loop
        // and so outlive every picture built on them.
        vcl::TJPEGImage jpeg(vcl::SharedBytes::InPlace(bytes));
        jpeg.Draw(painter, {0, 0});
    }
}
BENCHMARK(JpegLoadAndFirstDraw)->Arg(24)->Arg(8)->Unit(benchmark::kMicrosecond);

void JpegHeaderLoad(benchmark::State& state)
{
    const auto bytes = ReadAsset("image3.jpg");
    if (bytes.empty())
        return state.SkipWithError("assets/image3.jpg is missing");
    for (auto _ : state) {
        vcl::TJPEGImage jpeg(vcl::SharedBytes::InPlace(bytes));
        // Nothing is drawn, so the decode stays out of this figure. Handing the width to
        // DoNotOptimize keeps the compiler from discarding the work as unused.
        benchmark::DoNotOptimize(jpeg.Width());
    }
}
BENCHMARK(JpegHeaderLoad)->Unit(benchmark::kMicrosecond);

void JpegRedraw(benchmark::State& state)
{
    const auto bytes = ReadAsset("image3.jpg");
    if (bytes.empty())
        return state.SkipWithError("assets/image3.jpg is missing");
    // Set again here because JpegLoadAndFirstDraw, registered earlier, finishes with its run at
    // depth 8.
    vcl::SetDisplayDepth(24);
    QImage canvas = Control();
    QPainter painter(&canvas);
    vcl::TJPEGImage jpeg(vcl::SharedBytes::InPlace(bytes));
    // This untimed draw takes the decode, leaving only repaints in the loop.
    jpeg.Draw(painter, {0, 0});
    for (auto _ : state)
        jpeg.Draw(painter, {0, 0});
}
BENCHMARK(JpegRedraw)->Unit(benchmark::kMicrosecond);

// The 280 x 200 pictures at 24 bits (title.bmp) and at 8 bits (image6.bmp).
const char* const kBitmaps[] = {"title.bmp", "image6.bmp"};

void BitmapLoad(benchmark::State& state)
{
    const auto bytes = ReadAsset(kBitmaps[state.range(0)]);
    if (bytes.empty())
        return state.SkipWithError("a BMP asset is missing");
    state.SetLabel(kBitmaps[state.range(0)]);
    for (auto _ : state) {
        vcl::TBitmap bitmap(vcl::SharedBytes::InPlace(bytes));
        // constBits gives read access without detaching, so no deep copy of the pixels adds to the
        // load time.
        benchmark::DoNotOptimize(bitmap.Image().constBits());
    }
}
// Both ends are inclusive and index kBitmaps: 0 is title.bmp, 1 is image6.bmp. A picture added to
// the array runs only if this range and BitmapDraw's are widened.
BENCHMARK(BitmapLoad)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);

void BitmapDraw(benchmark::State& state)
{
    const auto bytes = ReadAsset(kBitmaps[state.range(0)]);
    if (bytes.empty())
        return state.SkipWithError("a BMP asset is missing");
    state.SetLabel(kBitmaps[state.range(0)]);
    // Loaded once before the loop, so that passes time drawing alone.
    vcl::TBitmap bitmap(vcl::SharedBytes::InPlace(bytes));
    QImage canvas = Control();
    QPainter painter(&canvas);
    for (auto _ : state)
        bitmap.Draw(painter, {0, 0});
}
BENCHMARK(BitmapDraw)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();

#include "vcl/Exceptions.h"
#include "vcl/graphics/JPEGImage.h"

#include "Fixtures.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <jerror.h>
#include <jpeglib.h>

#include <functional>
#include <random>

using namespace fixtures;

namespace {

std::string JpegError(int code) { return "JPEG エラー #" + std::to_string(code); }

// Runs a step that must fail with the library's message number `code`.
void ExpectJpegError(int code, const std::function<void()>& step)
{
    try {
        step();
        FAIL() << "no complaint";
    } catch (const vcl::EJPEG& error) {
        EXPECT_EQ(error.Message(), JpegError(code));
    }
}

// 16 x 64: four rows of 16 x 16 blocks (Y sampled 2 x 2).
Bytes TallJpeg() { return EncodeJpeg(TestPattern(16, 64)); }

QImage Noise(int width, int height)
{
    std::mt19937 random(7);
    QImage image(width, height, QImage::Format_RGB888);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, random() | 0xFF000000u);
    return image;
}

QImage TopRows(const QImage& image, int rows)
{
    return image.copy(0, 0, image.width(), rows).convertToFormat(QImage::Format_RGB32);
}

struct Variant {
    const char* name;
    JpegOptions options;
};

std::ostream& operator<<(std::ostream& out, const Variant& variant) { return out << variant.name; }

class JpegVariant : public testing::TestWithParam<Variant> {};

TEST_P(JpegVariant, HeaderIsKnownBeforeAnyDecode)
{
    const vcl::TJPEGImage jpeg(EncodeJpeg(TestPattern(40, 24), GetParam().options));
    EXPECT_EQ(jpeg.Width(), 40);
    EXPECT_EQ(jpeg.Height(), 24);
    EXPECT_EQ(jpeg.Grayscale(), GetParam().options.grey);
    EXPECT_EQ(jpeg.MultipleScans(), GetParam().options.progressive);
    EXPECT_EQ(jpeg.DecodeCount(), 0);
    EXPECT_TRUE(jpeg.Bitmap().isNull());
}

TEST_P(JpegVariant, DecodesAtFirstDrawExactlyAsTheLibraryDoes)
{
    const ScopedDisplayDepth depth(24);
    const Bytes bytes = EncodeJpeg(TestPattern(40, 24), GetParam().options);
    vcl::TJPEGImage jpeg(bytes);
    const QImage canvas = Render(jpeg, {40, 24});
    const QImage reference = ReferenceDecode(bytes);
    EXPECT_EQ(jpeg.Bitmap(), reference);
    EXPECT_EQ(jpeg.Bitmap().format(), GetParam().options.grey ? QImage::Format_Grayscale8 : QImage::Format_RGB888);
    EXPECT_EQ(canvas, reference.convertToFormat(QImage::Format_ARGB32));
    EXPECT_TRUE(jpeg.Palette().empty());
}

INSTANTIATE_TEST_SUITE_P(Kinds, JpegVariant,
                         testing::Values(Variant{"Baseline", {}}, Variant{"Grey", {.grey = true}},
                                         Variant{"Progressive", {.progressive = true}}),
                         [](const testing::TestParamInfo<Variant>& info) { return std::string(info.param.name); });

TEST(TJPEGImage, DecodesOnceHoweverOftenDrawn)
{
    vcl::TJPEGImage jpeg(TallJpeg());
    const QImage first = Render(jpeg, {16, 64});
    EXPECT_EQ(jpeg.DecodeCount(), 1);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Render(jpeg, {16, 64}), first);
    EXPECT_EQ(jpeg.DecodeCount(), 1);
}

TEST(TJPEGImage, ReadsDataLongerThanItsChunksAndSkipsSegmentsAcrossThem)
{
    const ScopedDisplayDepth depth(24);
    const Bytes bytes = EncodeJpeg(Noise(64, 64), {.appSegmentBytes = 10000});
    ASSERT_GT(bytes.size(), 3 * 4096u);
    vcl::TJPEGImage jpeg(bytes);
    Render(jpeg, {64, 64});
    EXPECT_EQ(jpeg.Bitmap(), ReferenceDecode(bytes));
}

TEST(TJPEGImage, MissingEndMarkerIsSupplied)
{
    const ScopedDisplayDepth depth(24);
    const Bytes whole = TallJpeg();
    const Bytes cut(whole.begin(), whole.end() - 2);
    vcl::TJPEGImage jpeg(cut);
    EXPECT_NO_THROW(Render(jpeg, {16, 64}));
    EXPECT_EQ(jpeg.Bitmap(), ReferenceDecode(whole));
}

TEST(TJPEGImage, ScanCutShortDecodesWhatIsThere)
{
    const ScopedDisplayDepth depth(24);
    const Bytes whole = TallJpeg();
    const std::size_t scan = FindMarker(whole, 0xDA);
    const Bytes cut(whole.begin(), whole.begin() + scan + (whole.size() - scan) * 3 / 4);
    vcl::TJPEGImage jpeg(cut);
    EXPECT_NO_THROW(Render(jpeg, {16, 64}));
    ASSERT_EQ(jpeg.Bitmap().size(), QSize(16, 64));
    EXPECT_EQ(TopRows(jpeg.Bitmap(), 16), TopRows(ReferenceDecode(whole), 16));
}

TEST(TJPEGImage, NoBytesAtAllIsAnError)
{
    ExpectJpegError(JERR_INPUT_EMPTY, [&] { vcl::TJPEGImage jpeg(Bytes{}); });
}

struct HeaderDamage {
    const char* name;
    std::function<void(Bytes&)> change;
    int code;
};

std::ostream& operator<<(std::ostream& out, const HeaderDamage& damage) { return out << damage.name; }

class DamagedHeader : public testing::TestWithParam<HeaderDamage> {};

TEST_P(DamagedHeader, IsReportedAtLoad)
{
    Bytes bytes = TallJpeg();
    GetParam().change(bytes);
    ExpectJpegError(GetParam().code, [&] { vcl::TJPEGImage jpeg(bytes); });
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedHeader,
    testing::Values(
        HeaderDamage{"NoStartOfImage", [](Bytes& b) { b[1] = 0x00; }, JERR_NO_SOI},
        HeaderDamage{"CutBeforeTheFrame", [](Bytes& b) { b.resize(FindMarker(b, 0xC0)); }, JERR_NO_IMAGE},
        HeaderDamage{"FrameMarkerLost", [](Bytes& b) { b[FindMarker(b, 0xC0) + 1] = 0xE5; }, JERR_SOS_NO_SOF},
        HeaderDamage{"TwelveBitSamples", [](Bytes& b) { b[FindMarker(b, 0xC0) + 4] = 12; }, JERR_BAD_PRECISION},
        HeaderDamage{"ZeroWidth", [](Bytes& b) { PutU16(b, FindMarker(b, 0xC0) + 7, 0); }, JERR_EMPTY_IMAGE}),
    [](const testing::TestParamInfo<HeaderDamage>& info) { return std::string(info.param.name); });

// Pictures the library may read, depending on its version and build, and the decoder refuses
// alike with every one of them.
class UnsupportedCoding : public testing::TestWithParam<Variant> {};

TEST_P(UnsupportedCoding, IsReportedAtLoad)
{
    ExpectJpegError(JERR_ARITH_NOTIMPL,
                    [&] { vcl::TJPEGImage jpeg(EncodeJpeg(TestPattern(16, 64), GetParam().options)); });
}

INSTANTIATE_TEST_SUITE_P(Kinds, UnsupportedCoding,
                         testing::Values(Variant{"Arithmetic", {.arithmetic = true}},
                                         Variant{"ArithmeticProgressive", {.progressive = true, .arithmetic = true}}),
                         [](const testing::TestParamInfo<Variant>& info) { return std::string(info.param.name); });

struct LaterDamage {
    const char* name;
    std::function<void(Bytes&)> change;
    int code;
    int intactRows; // rows decoded before the damage, 0 when the bitmap was never made
};

std::ostream& operator<<(std::ostream& out, const LaterDamage& damage) { return out << damage.name; }

class DamagedAfterHeader : public testing::TestWithParam<LaterDamage> {};

TEST_P(DamagedAfterHeader, IsReportedAtTheFirstDrawOnlyAndKeepsWhatWasDecoded)
{
    const ScopedDisplayDepth depth(24);
    const Bytes whole = TallJpeg();
    Bytes damaged = whole;
    GetParam().change(damaged);
    vcl::TJPEGImage jpeg(damaged);
    ASSERT_EQ(jpeg.Width(), 16);

    ExpectJpegError(GetParam().code, [&] { Render(jpeg, {16, 64}); });
    EXPECT_EQ(jpeg.DecodeCount(), 1);

    QImage canvas;
    EXPECT_NO_THROW(canvas = Render(jpeg, {16, 64}));
    EXPECT_EQ(jpeg.DecodeCount(), 1);
    if (GetParam().intactRows == 0) {
        EXPECT_TRUE(jpeg.Bitmap().isNull());
        EXPECT_EQ(canvas.pixel(8, 8), kSentinel);
    } else {
        const int rows = GetParam().intactRows;
        EXPECT_EQ(TopRows(jpeg.Bitmap(), rows), TopRows(ReferenceDecode(whole), rows));
        EXPECT_EQ(TopRows(canvas, rows), TopRows(jpeg.Bitmap(), rows));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedAfterHeader,
                         testing::Values(
                             // The chroma components name quantisation table 1, which the second table, renumbered,
                             // no longer is; the library looks for it when the scan starts.
                             LaterDamage{"QuantisationTableRenumbered",
                                         [](Bytes& b) {
                                             const std::size_t second = FindMarker(b, 0xDB) + 2 + 0x43;
                                             ASSERT_EQ(b.at(second + 4), 1);
                                             b[second + 4] = 2;
                                         },
                                         JERR_NO_QUANT_TABLE,
                                         0},
                             // A second frame header near the end of the scan.
                             LaterDamage{"FrameMarkerInsideTheScan",
                                         [](Bytes& b) {
                                             const std::size_t scan = FindMarker(b, 0xDA);
                                             const std::size_t at = scan + (b.size() - scan) * 9 / 10;
                                             const std::uint8_t frame[] = {0xFF, 0xC0, 0x00, 0x11};
                                             std::copy(std::begin(frame), std::end(frame), b.begin() + at);
                                         },
                                         JERR_SOF_DUPLICATE,
                                         16}),
                         [](const testing::TestParamInfo<LaterDamage>& info) { return std::string(info.param.name); });

TEST(TJPEGImage, ColourSpaceNoBitmapHoldsIsReportedAtTheFirstDraw)
{
    const ScopedDisplayDepth depth(24);
    vcl::TJPEGImage jpeg(EncodeJpeg(TestPattern(16, 16), {.cmyk = true}));
    EXPECT_EQ(jpeg.Width(), 16);
    EXPECT_FALSE(jpeg.Grayscale());
    ExpectJpegError(JERR_CONVERSION_NOTIMPL, [&] { Render(jpeg, {16, 16}); });
    EXPECT_TRUE(jpeg.Bitmap().isNull());
    EXPECT_EQ(jpeg.DecodeCount(), 1);
}

TEST(TJPEGImage, AbsurdFrameSizeIsRefusedAtDecodeWithoutAllocating)
{
    Bytes bytes = TallJpeg();
    const std::size_t frame = FindMarker(bytes, 0xC0);
    bytes[frame + 5] = 0xEA; // height 60000, big-endian
    bytes[frame + 6] = 0x60;
    bytes[frame + 7] = 0xEA; // width 60000
    bytes[frame + 8] = 0x60;
    vcl::TJPEGImage jpeg(bytes);
    EXPECT_EQ(jpeg.Width(), 60000);
    EXPECT_EQ(jpeg.Height(), 60000);
    ExpectJpegError(JERR_OUT_OF_MEMORY, [&] { Render(jpeg, {16, 16}); });
    EXPECT_TRUE(jpeg.Bitmap().isNull());
}

struct DisplayDepthAndColour {
    int bitsPerPixel;
    bool grey;
    bool palette;
};

std::ostream& operator<<(std::ostream& out, const DisplayDepthAndColour& c)
{
    return out << c.bitsPerPixel << (c.grey ? " grey" : " colour");
}

class DisplayDepthCase : public testing::TestWithParam<DisplayDepthAndColour> {};

TEST_P(DisplayDepthCase, PaletteDisplayGetsAtMost236ColoursFromTheLibrarysQuantiser)
{
    const ScopedDisplayDepth depth(GetParam().bitsPerPixel);
    const Bytes bytes = EncodeJpeg(TestPattern(64, 48), {.grey = GetParam().grey});
    vcl::TJPEGImage jpeg(bytes);
    const QImage canvas = Render(jpeg, {64, 48});
    const QImage& bitmap = jpeg.Bitmap();
    if (!GetParam().palette) {
        EXPECT_NE(bitmap.format(), QImage::Format_Indexed8);
        EXPECT_TRUE(jpeg.Palette().empty());
        return;
    }
    ASSERT_EQ(bitmap.format(), QImage::Format_Indexed8);
    EXPECT_LE(bitmap.colorCount(), 236);
    EXPECT_GT(bitmap.colorCount(), 16);
    const std::vector<QRgb> palette = jpeg.Palette();
    EXPECT_EQ(QList<QRgb>(palette.begin(), palette.end()), bitmap.colorTable());
    if (GetParam().grey) {
        for (const QRgb colour : palette)
            EXPECT_TRUE(qRed(colour) == qGreen(colour) && qGreen(colour) == qBlue(colour));
    }
    EXPECT_EQ(bitmap, ReferenceDecode(bytes, true));
    EXPECT_EQ(canvas.pixel(10, 40), palette.at(bitmap.pixelIndex(10, 40)));
}

INSTANTIATE_TEST_SUITE_P(Depths, DisplayDepthCase,
                         testing::Values(DisplayDepthAndColour{8, false, true}, DisplayDepthAndColour{8, true, true},
                                         DisplayDepthAndColour{4, false, true}, DisplayDepthAndColour{16, false, false},
                                         DisplayDepthAndColour{32, false, false}),
                         [](const testing::TestParamInfo<DisplayDepthAndColour>& info) {
                             return std::to_string(info.param.bitsPerPixel) + "Bits"
                                    + (info.param.grey ? "Grey" : "Colour");
                         });

} // namespace

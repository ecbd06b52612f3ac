#include "vcl/Exceptions.h"
#include "vcl/graphics/Bitmap.h"

#include "Fixtures.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <vector>

using namespace fixtures;

namespace {

const std::string kInvalidBitmap = "ビットマップイメージが不正です";

// Rows of 3 pixels are 9 bytes, padded to 12: a reader that ignores the padding goes wrong.
QImage SmallPattern() { return TestPattern(3, 2); }

const QList<QRgb> kFourColours = {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255), qRgb(250, 240, 10)};

std::uint8_t FourColourIndex(int x, int y) { return (x + 2 * y) % 4; }

// 5 pixels a row, padded to 8 bytes, 3 rows.
Bytes SmallIndexedBmp() { return Bmp8(5, 3, kFourColours, FourColourIndex); }

TEST(TBitmap, Reads24BitRowsBottomUpInBlueGreenRedOrder)
{
    const QImage expected = SmallPattern();
    const vcl::TBitmap bitmap(Bmp24(expected));
    ASSERT_EQ(bitmap.Width(), 3);
    ASSERT_EQ(bitmap.Height(), 2);
    EXPECT_EQ(bitmap.Image().format(), QImage::Format_BGR888);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(bitmap.Image().pixel(x, y), expected.pixel(x, y)) << x << "," << y;
}

TEST(TBitmap, Reads8BitIndicesWithTheirColourTable)
{
    const vcl::TBitmap bitmap(SmallIndexedBmp());
    const QImage& image = bitmap.Image();
    ASSERT_EQ(image.format(), QImage::Format_Indexed8);
    ASSERT_EQ(image.size(), QSize(5, 3));
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) {
            EXPECT_EQ(image.pixelIndex(x, y), FourColourIndex(x, y)) << x << "," << y;
            EXPECT_EQ(image.pixel(x, y), kFourColours[FourColourIndex(x, y)]);
        }
}

TEST(TBitmap, PaletteOf8BitPictureIsItsTableFilledTo256WithBlack)
{
    const vcl::TBitmap bitmap(SmallIndexedBmp());
    const std::vector<QRgb> palette = bitmap.Palette();
    ASSERT_EQ(palette.size(), 256u);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(palette[i], kFourColours[i]);
    for (std::size_t i = 4; i < 256; ++i)
        EXPECT_EQ(palette[i], qRgb(0, 0, 0)) << i;
}

TEST(TBitmap, PaletteOf24BitPictureIsHalftoneOnlyOnAShallowerDisplay)
{
    {
        const ScopedDisplayDepth depth(24);
        EXPECT_TRUE(vcl::TBitmap(Bmp24(SmallPattern())).Palette().empty());
    }
    const ScopedDisplayDepth depth(16);
    const std::vector<QRgb> halftone = vcl::TBitmap(Bmp24(SmallPattern())).Palette();
    EXPECT_EQ(halftone.size(), 256u);
    EXPECT_EQ(std::set<QRgb>(halftone.begin(), halftone.end()).size(), 256u) << "colours repeat";
    EXPECT_NE(std::find(halftone.begin(), halftone.end(), qRgb(255, 0, 0)), halftone.end());
}

TEST(TBitmap, DrawsAStraightCopyAtTheGivenCorner)
{
    const QImage expected = SmallPattern();
    vcl::TBitmap bitmap(Bmp24(expected));
    const QImage canvas = Render(bitmap, {6, 5}, {2, 1});
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 6; ++x) {
            const bool inside = x >= 2 && x < 5 && y >= 1 && y < 3;
            EXPECT_EQ(canvas.pixel(x, y), inside ? expected.pixel(x - 2, y - 1) : kSentinel) << x << "," << y;
        }
}

// Bmp24 writes the rows at offset 54 of the file: two bytes past a 4-byte boundary.
TEST(TBitmap, DrawsRowsOnFourByteBoundariesWhereTheyLieAndCopiesOthersOnce)
{
    const QImage expected = TestPattern(3, 2);
    const Bytes file = Bmp24(expected);
    for (const std::size_t offset : {std::size_t(2), std::size_t(3)}) {
        std::vector<std::uint32_t> words(file.size() / 4 + 2);
        auto* buffer = reinterpret_cast<std::uint8_t*>(words.data()) + offset;
        std::copy(file.begin(), file.end(), buffer);
        vcl::TBitmap bitmap(vcl::SharedBytes::InPlace({buffer, file.size()}));
        const bool inPlace = bitmap.StoredRows().constBits() == buffer + 54;
        EXPECT_EQ(inPlace, offset == 2) << offset;
        const QImage canvas = Render(bitmap, {3, 2});
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 3; ++x)
                EXPECT_EQ(canvas.pixel(x, y), expected.pixel(x, y)) << offset << ": " << x << "," << y;
    }
}

TEST(TBitmap, Draws8BitRowsTheRightWayUp)
{
    vcl::TBitmap bitmap(SmallIndexedBmp());
    const QImage canvas = Render(bitmap, {5, 3});
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            EXPECT_EQ(canvas.pixel(x, y), kFourColours[FourColourIndex(x, y)]) << x << "," << y;
}

// A paint device that keeps each image drawn on it with the painter's transform at the time,
// as a paint engine is handed them.
class ImageRecorder final : public QPaintDevice {
public:
    struct Drawn {
        QTransform transform;
        QRectF target;
        QImage image;
        QRectF source;
    };

    const std::vector<Drawn>& DrawnImages() const { return engine_.drawn; }
    QPaintEngine* paintEngine() const override { return &engine_; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmDepth:
            return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        default:
            return metric == PdmDevicePixelRatio ? 1 : 64;
        }
    }

private:
    struct Engine final : QPaintEngine {
        Engine() : QPaintEngine(AllFeatures) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState& state) override
        {
            if (state.state() & DirtyTransform)
                transform = state.transform();
        }
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override { ADD_FAILURE() << "a pixmap drawn"; }
        void drawImage(const QRectF& target, const QImage& image, const QRectF& source,
                       Qt::ImageConversionFlags) override
        {
            drawn.push_back({transform, target, image, source});
        }
        Type type() const override { return User; }

        QTransform transform;
        std::vector<Drawn> drawn;
    };

    mutable Engine engine_;
};

// Rows drawn upside down through a transform send Qt's raster engine down its general
// transformed path: the picture reaches the canvas the right way up, placed by its corner.
TEST(TBitmap, ReachesTheCanvasTheRightWayUpWithoutATransformOfItsOwn)
{
    const QImage pattern = TestPattern(5, 3);
    const struct {
        const char* name;
        Bytes file;
        std::function<QRgb(int x, int y)> expected;
    } cases[] = {
        {"24 bits", Bmp24(pattern), [&pattern](int x, int y) { return pattern.pixel(x, y); }},
        {"8 bits", SmallIndexedBmp(), [](int x, int y) { return kFourColours[FourColourIndex(x, y)]; }},
    };
    for (const auto& c : cases) {
        vcl::TBitmap bitmap(c.file);
        ImageRecorder canvas;
        {
            QPainter painter(&canvas);
            bitmap.Draw(painter, {2, 1});
        }
        ASSERT_EQ(canvas.DrawnImages().size(), 1u) << c.name;
        const ImageRecorder::Drawn& drawn = canvas.DrawnImages().front();
        EXPECT_LE(drawn.transform.type(), QTransform::TxTranslate) << c.name;
        EXPECT_EQ(drawn.transform.mapRect(drawn.target), QRectF(2, 1, 5, 3)) << c.name;
        EXPECT_EQ(drawn.source, QRectF(0, 0, 5, 3)) << c.name;
        ASSERT_EQ(drawn.image.size(), QSize(5, 3)) << c.name;
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 5; ++x)
                EXPECT_EQ(drawn.image.pixel(x, y), c.expected(x, y)) << c.name << ": " << x << "," << y;
    }
}

// Smoothed, at a fractional device pixel ratio, the picture looks as its rows drawn flipped
// always have; pixel for pixel, at a whole ratio, each of its pixels is a block.
TEST(TBitmap, LooksAsItsFlippedRowsAtEveryScale)
{
    const QImage pattern = TestPattern(29, 17);
    const struct {
        const char* name;
        Bytes file;
    } pictures[] = {
        {"24 bits", Bmp24(pattern)},
        {"8 bits", Bmp8(29, 17, kFourColours, [](int x, int y) { return std::uint8_t((x * 7 + y * 3) % 4); })},
    };
    for (const auto& picture : pictures)
        for (const qreal scale : {1.0, 2.0, 3.0, 1.25, 1.5, 1.75}) {
            vcl::TBitmap bitmap(picture.file);
            const bool smooth = scale != std::floor(scale);
            const auto paint = [&](const std::function<void(QPainter&)>& draw) {
                QImage canvas((QSizeF(40, 30) * scale).toSize(), QImage::Format_RGB32);
                canvas.fill(kSentinel);
                canvas.setDevicePixelRatio(scale);
                QPainter painter(&canvas);
                painter.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
                draw(painter);
                painter.end();
                canvas.setDevicePixelRatio(1);
                return canvas;
            };
            const QImage drawn = paint([&](QPainter& painter) { bitmap.Draw(painter, {3, 5}); });
            const QImage flipped = paint([&](QPainter& painter) {
                const QImage& rows = bitmap.StoredRows();
                painter.setTransform(QTransform(1, 0, 0, -1, 3, 5 + rows.height()));
                painter.drawImage(QPoint(0, 0), rows);
            });
            int differing = 0;
            for (int y = 0; y < drawn.height(); ++y)
                for (int x = 0; x < drawn.width(); ++x)
                    differing += drawn.pixel(x, y) != flipped.pixel(x, y);
            EXPECT_EQ(differing, 0) << picture.name << " at " << scale;
            if (smooth)
                continue;
            const QImage upright = bitmap.Image().convertToFormat(QImage::Format_RGB32);
            const int block = int(scale);
            EXPECT_EQ(drawn.copy(3 * block, 5 * block, 29 * block, 17 * block),
                      upright.scaled(upright.size() * block, Qt::IgnoreAspectRatio, Qt::FastTransformation))
                << picture.name << " at " << scale;
        }
}

struct BitmapDamage {
    const char* name;
    std::function<Bytes()> make;
};

std::ostream& operator<<(std::ostream& out, const BitmapDamage& damage) { return out << damage.name; }

Bytes With(Bytes bytes, const std::function<void(Bytes&)>& change)
{
    change(bytes);
    return bytes;
}

class DamagedBitmap : public testing::TestWithParam<BitmapDamage> {};

TEST_P(DamagedBitmap, IsRefusedAsAnInvalidBitmap)
{
    const Bytes file = GetParam().make();
    try {
        vcl::TBitmap bitmap(file);
        FAIL() << "read without complaint";
    } catch (const vcl::EInvalidGraphic& error) {
        EXPECT_EQ(error.Message(), kInvalidBitmap);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedBitmap,
    testing::Values(
        BitmapDamage{"NoSignature", [] { return With(Bmp24(SmallPattern()), [](Bytes& b) { b[0] = 'X'; }); }},
        BitmapDamage{"TwoPlanes",
                     [] { return With(Bmp24(SmallPattern()), [](Bytes& b) { PutU16(b, kBmpPlanes, 2); }); }},
        BitmapDamage{"ZeroPlanes", [] { return With(SmallIndexedBmp(), [](Bytes& b) { PutU16(b, kBmpPlanes, 0); }); }},
        BitmapDamage{"Empty", [] { return Bytes{}; }},
        BitmapDamage{"SignatureOnly",
                     [] {
                         return Bytes{'B', 'M'};
                     }},
        BitmapDamage{"HeaderCutShort", [] { return With(Bmp24(SmallPattern()), [](Bytes& b) { b.resize(30); }); }},
        BitmapDamage{"ColourTableCutShort", [] { return With(SmallIndexedBmp(), [](Bytes& b) { b.resize(60); }); }},
        BitmapDamage{"LastRowCutShort", [] { return With(Bmp24(SmallPattern()), [](Bytes& b) { b.pop_back(); }); }},
        BitmapDamage{
            "PixelsPastTheEnd",
            [] { return With(Bmp24(SmallPattern()), [](Bytes& b) { PutU32(b, kBmpPixelsAt, b.size() + 1); }); }},
        BitmapDamage{"PixelsInsideTheHeader",
                     [] { return With(Bmp24(SmallPattern()), [](Bytes& b) { PutU32(b, kBmpPixelsAt, 20); }); }},
        BitmapDamage{
            "HeaderSizePastTheEnd",
            [] { return With(Bmp24(SmallPattern()), [](Bytes& b) { PutU32(b, kBmpHeaderSize, 0x7FFFFFF0); }); }},
        BitmapDamage{"CoreHeader",
                     [] { return With(Bmp24(SmallPattern()), [](Bytes& b) { PutU32(b, kBmpHeaderSize, 12); }); }},
        BitmapDamage{"ZeroWidth",
                     [] { return With(Bmp24(SmallPattern()), [](Bytes& b) { PutU32(b, kBmpWidth, 0); }); }},
        BitmapDamage{"NegativeWidth",
                     [] { return With(Bmp24(SmallPattern()), [](Bytes& b) { PutU32(b, kBmpWidth, -3); }); }},
        BitmapDamage{"TopDownRows",
                     [] { return With(Bmp24(SmallPattern()), [](Bytes& b) { PutU32(b, kBmpHeight, -2); }); }},
        BitmapDamage{"AbsurdWidth",
                     [] { return With(Bmp24(SmallPattern()), [](Bytes& b) { PutU32(b, kBmpWidth, 0x7FFFFFFF); }); }},
        BitmapDamage{"AbsurdHeight",
                     [] { return With(SmallIndexedBmp(), [](Bytes& b) { PutU32(b, kBmpHeight, 0x40000000); }); }},
        BitmapDamage{"SixteenBits",
                     [] { return With(Bmp24(SmallPattern()), [](Bytes& b) { PutU16(b, kBmpBitCount, 16); }); }},
        BitmapDamage{"OneBit", [] { return With(SmallIndexedBmp(), [](Bytes& b) { PutU16(b, kBmpBitCount, 1); }); }},
        BitmapDamage{"RunLengthEncoded",
                     [] { return With(SmallIndexedBmp(), [](Bytes& b) { PutU32(b, kBmpCompression, 1); }); }},
        BitmapDamage{"TableOver256Colours",
                     [] { return With(SmallIndexedBmp(), [](Bytes& b) { PutU32(b, kBmpColoursUsed, 257); }); }},
        BitmapDamage{
            "TablePastTheEnd",
            [] { return With(Bmp24(SmallPattern()), [](Bytes& b) { PutU32(b, kBmpColoursUsed, 0x40000000); }); }}),
    [](const testing::TestParamInfo<BitmapDamage>& info) { return std::string(info.param.name); });

} // namespace

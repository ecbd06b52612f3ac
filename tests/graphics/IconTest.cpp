#include "vcl/Exceptions.h"
#include "vcl/graphics/Icon.h"

#include "Fixtures.h"

#include <QPixmap>

#include <gtest/gtest.h>

using namespace fixtures;

namespace {

const std::string kInvalidIcon = "アイコンイメージが不正です";

bool IsCorner(int x, int y) { return (x == 0 || x == 31) && (y == 0 || y == 31); }

TEST(TIcon, GivesThe32x32ImageWithMaskedPixelsTransparent)
{
    const vcl::TIcon icon(CornerMaskedIcon());
    ASSERT_EQ(icon.Width(), 32);
    ASSERT_EQ(icon.Height(), 32);
    const QImage& image = icon.Image();
    EXPECT_EQ(image.format(), QImage::Format_ARGB32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            if (IsCorner(x, y))
                EXPECT_EQ(qAlpha(image.pixel(x, y)), 0) << x << "," << y;
            else
                EXPECT_EQ(image.pixel(x, y), IconColours()[(x + y) % 7]) << x << "," << y;
        }
}

TEST(TIcon, DrawingShowsTheBackgroundAtTheCorners)
{
    vcl::TIcon icon(CornerMaskedIcon());
    const QImage canvas = Render(icon, {34, 34}, {1, 1});
    for (const QPoint corner : {QPoint(1, 1), QPoint(32, 1), QPoint(1, 32), QPoint(32, 32)})
        EXPECT_EQ(canvas.pixel(corner), kSentinel) << corner.x() << "," << corner.y();
    EXPECT_EQ(canvas.pixel(2, 1), IconColours()[1]);
    EXPECT_EQ(canvas.pixel(0, 0), kSentinel);
}

TEST(TIcon, HandleIsMadeOnceFromTheImage)
{
    const vcl::TIcon icon(CornerMaskedIcon());
    const QIcon handle = icon.Handle();
    ASSERT_FALSE(handle.isNull());
    EXPECT_EQ(icon.Handle().cacheKey(), handle.cacheKey());
    const QImage shown = handle.pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(shown.size(), QSize(32, 32));
    EXPECT_EQ(qAlpha(shown.pixel(31, 0)), 0);
    EXPECT_EQ(shown.pixel(5, 9), IconColours()[0]);
}

TEST(TIcon, ChoosesThe32x32ImageAmongSeveral)
{
    const auto index = [](int, int) { return std::uint8_t(1); };
    const auto none = [](int, int) { return false; };
    const Bytes file = IconFile({MakeIconImage(16, IconColours(), index, none),
                                 MakeIconImage(32, IconColours(), index, IsCorner),
                                 MakeIconImage(48, IconColours(), index, none)});
    const vcl::TIcon icon(file);
    EXPECT_EQ(icon.Width(), 32);
    EXPECT_EQ(qAlpha(icon.Image().pixel(0, 0)), 0);
}

struct IconDepthCase {
    const char* name;
    std::function<IconImage()> image;
    std::function<QRgb(int x, int y)> expected; // the pixel read, transparency included
};

std::ostream& operator<<(std::ostream& out, const IconDepthCase& c) { return out << c.name; }

class IconDepth : public testing::TestWithParam<IconDepthCase> {};

const QRgb kTransparent = qRgba(0, 0, 0, 0);

TEST_P(IconDepth, ReadsThePixelsAndTheirTransparency)
{
    const vcl::TIcon icon(IconFile({GetParam().image()}));
    ASSERT_EQ(icon.Image().size(), QSize(32, 32));
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            ASSERT_EQ(icon.Image().pixel(x, y), GetParam().expected(x, y)) << x << "," << y;
}

// Colours that differ in every channel from pixel to pixel, with an alpha of their own.
QRgb Translucent(int x, int y) { return qRgba(x * 8, y * 8, 255 - x * 4, 40 + (x + y) % 200); }

INSTANTIATE_TEST_SUITE_P(
    Depths, IconDepth,
    testing::Values(
        IconDepthCase{"OneBit",
                      [] {
                          return MakeIconImage(
                              32,
                              {qRgb(0, 0, 0), qRgb(255, 255, 255)},
                              [](int x, int y) { return std::uint8_t((x ^ y) & 1); },
                              IsCorner,
                              1);
                      },
                      [](int x, int y) {
                          return IsCorner(x, y) ? kTransparent : (x ^ y) & 1 ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
                      }},
        IconDepthCase{"FourBits",
                      [] {
                          return MakeIconImage(
                              32, IconColours(), [](int x, int y) { return std::uint8_t((x + y) % 7); }, IsCorner, 4);
                      },
                      [](int x, int y) { return IsCorner(x, y) ? kTransparent : IconColours()[(x + y) % 7]; }},
        IconDepthCase{"ThirtyTwoBitsWithAlpha",
                      // The alpha channel decides; the mask, here all set, does not.
                      [] { return MakeIconImage32(32, Translucent, [](int, int) { return true; }); },
                      Translucent},
        IconDepthCase{"ThirtyTwoBitsWithoutAlpha",
                      [] {
                          return MakeIconImage32(
                              32, [](int x, int y) { return qRgba(x * 8, y * 8, 77, 0); }, IsCorner);
                      },
                      [](int x, int y) { return IsCorner(x, y) ? kTransparent : qRgb(x * 8, y * 8, 77); }}),
    [](const testing::TestParamInfo<IconDepthCase>& info) { return std::string(info.param.name); });

// Three 32 x 32 images told apart by their one colour, and a deeper 16 x 16 one.
Bytes IconOfThreeDepths()
{
    const auto all = [](int, int) { return std::uint8_t(1); };
    const auto none = [](int, int) { return false; };
    return IconFile({MakeIconImage32(
                         16, [](int, int) { return qRgb(9, 9, 9); }, none),
                     MakeIconImage(32, {0, qRgb(4, 4, 4)}, all, none, 4),
                     MakeIconImage32(
                         32, [](int, int) { return qRgb(32, 32, 32); }, none),
                     MakeIconImage(32, {0, qRgb(8, 8, 8)}, all, none, 8)});
}

TEST(TIcon, ChoosesTheDeepestImageTheDisplayShows)
{
    const struct {
        int displayDepth;
        QRgb chosen;
    } cases[] = {{32, qRgb(32, 32, 32)},
                 {24, qRgb(8, 8, 8)},
                 {16, qRgb(8, 8, 8)},
                 {8, qRgb(8, 8, 8)},
                 {4, qRgb(4, 4, 4)},
                 {1, qRgb(4, 4, 4)}};
    for (const auto& c : cases) {
        const ScopedDisplayDepth depth(c.displayDepth);
        const vcl::TIcon icon(IconOfThreeDepths());
        EXPECT_EQ(icon.Width(), 32) << c.displayDepth << " bits";
        EXPECT_EQ(icon.Image().pixel(5, 5), c.chosen) << c.displayDepth << " bits";
    }
}

struct IconDamage {
    const char* name;
    std::function<void(Bytes&)> change;
};

std::ostream& operator<<(std::ostream& out, const IconDamage& damage) { return out << damage.name; }

class DamagedIcon : public testing::TestWithParam<IconDamage> {};

TEST_P(DamagedIcon, IsRefusedAsAnInvalidIcon)
{
    Bytes file = CornerMaskedIcon();
    GetParam().change(file);
    try {
        vcl::TIcon icon(file);
        FAIL() << "read without complaint";
    } catch (const vcl::EInvalidGraphic& error) {
        EXPECT_EQ(error.Message(), kInvalidIcon);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedIcon,
    testing::Values(IconDamage{"CursorType", [](Bytes& b) { PutU16(b, kIconType, 2); }},
                    IconDamage{"Empty", [](Bytes& b) { b.clear(); }},
                    IconDamage{"DirectoryCutShort", [](Bytes& b) { b.resize(12); }},
                    IconDamage{"NoImages", [](Bytes& b) { PutU16(b, kIconCount, 0); }},
                    IconDamage{"MoreImagesThanEntries", [](Bytes& b) { PutU16(b, kIconCount, 3000); }},
                    IconDamage{"ImagePastTheEnd", [](Bytes& b) { PutU32(b, kIconEntryPosition, b.size() + 1); }},
                    IconDamage{"ImageSizePastTheEnd", [](Bytes& b) { PutU32(b, kIconEntrySize, b.size()); }},
                    IconDamage{"FileCutShort", [](Bytes& b) { b.resize(b.size() - 1); }},
                    IconDamage{"MaskMissing",
                               [](Bytes& b) {
                                   PutU32(b, kIconEntrySize, 40 + 1024 + 1024);
                                   b.resize(kIconImage + 40 + 1024 + 1024);
                               }},
                    IconDamage{"OddImageHeight", [](Bytes& b) { PutU32(b, kIconImageHeight, 63); }},
                    IconDamage{"SixteenBits", [](Bytes& b) { PutU16(b, kIconImageBitCount, 16); }},
                    IconDamage{"TwoBits", [](Bytes& b) { PutU16(b, kIconImageBitCount, 2); }}),
    [](const testing::TestParamInfo<IconDamage>& info) { return std::string(info.param.name); });

} // namespace

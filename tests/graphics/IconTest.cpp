#include <gtest/gtest.h>

#include <QPixmap>

#include "Fixtures.h"
#include "vcl/Exceptions.h"
#include "vcl/graphics/Icon.h"

using namespace fixtures;

namespace {

const std::string kInvalidIcon = "アイコンイメージが不正です";

bool IsCorner(int x, int y) { return (x == 0 || x == 31) && (y == 0 || y == 31); }

TEST(TIcon, GivesThe32x32ImageWithMaskedPixelsTransparent) {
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

TEST(TIcon, DrawingShowsTheBackgroundAtTheCorners) {
    vcl::TIcon icon(CornerMaskedIcon());
    const QImage canvas = Render(icon, {34, 34}, {1, 1});
    for (const QPoint corner : {QPoint(1, 1), QPoint(32, 1), QPoint(1, 32), QPoint(32, 32)})
        EXPECT_EQ(canvas.pixel(corner), kSentinel) << corner.x() << "," << corner.y();
    EXPECT_EQ(canvas.pixel(2, 1), IconColours()[1]);
    EXPECT_EQ(canvas.pixel(0, 0), kSentinel);
}

TEST(TIcon, HandleIsMadeOnceFromTheImage) {
    const vcl::TIcon icon(CornerMaskedIcon());
    const QIcon handle = icon.Handle();
    ASSERT_FALSE(handle.isNull());
    EXPECT_EQ(icon.Handle().cacheKey(), handle.cacheKey());
    const QImage shown = handle.pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(shown.size(), QSize(32, 32));
    EXPECT_EQ(qAlpha(shown.pixel(31, 0)), 0);
    EXPECT_EQ(shown.pixel(5, 9), IconColours()[0]);
}

TEST(TIcon, ChoosesThe32x32ImageAmongSeveral) {
    const auto index = [](int, int) { return std::uint8_t(1); };
    const auto none = [](int, int) { return false; };
    const Bytes file = IconFile({MakeIconImage(16, IconColours(), index, none),
                                 MakeIconImage(32, IconColours(), index, IsCorner),
                                 MakeIconImage(48, IconColours(), index, none)});
    const vcl::TIcon icon(file);
    EXPECT_EQ(icon.Width(), 32);
    EXPECT_EQ(qAlpha(icon.Image().pixel(0, 0)), 0);
}

struct Damage {
    const char* name;
    std::function<void(Bytes&)> change;
};

std::ostream& operator<<(std::ostream& out, const Damage& damage) { return out << damage.name; }

class DamagedIcon : public testing::TestWithParam<Damage> {};

TEST_P(DamagedIcon, IsRefusedAsAnInvalidIcon) {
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
    testing::Values(
        Damage{"CursorType", [](Bytes& b) { PutU16(b, kIconType, 2); }},
        Damage{"Empty", [](Bytes& b) { b.clear(); }},
        Damage{"DirectoryCutShort", [](Bytes& b) { b.resize(12); }},
        Damage{"NoImages", [](Bytes& b) { PutU16(b, kIconCount, 0); }},
        Damage{"MoreImagesThanEntries", [](Bytes& b) { PutU16(b, kIconCount, 3000); }},
        Damage{"ImagePastTheEnd", [](Bytes& b) { PutU32(b, kIconEntryPosition, b.size() + 1); }},
        Damage{"ImageSizePastTheEnd", [](Bytes& b) { PutU32(b, kIconEntrySize, b.size()); }},
        Damage{"FileCutShort", [](Bytes& b) { b.resize(b.size() - 1); }},
        Damage{"MaskMissing", [](Bytes& b) {
                   PutU32(b, kIconEntrySize, 40 + 1024 + 1024);
                   b.resize(kIconImage + 40 + 1024 + 1024);
               }},
        Damage{"OddImageHeight", [](Bytes& b) { PutU32(b, kIconImageHeight, 63); }},
        Damage{"ThirtyTwoBits", [](Bytes& b) { PutU16(b, kIconImageBitCount, 32); }}),
    [](const testing::TestParamInfo<Damage>& info) { return std::string(info.param.name); });

} // namespace

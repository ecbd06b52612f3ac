/*
 * Checks the conversion between point sizes and pixel heights, the change notice and the mapping
 * to real font faces. A TFont takes the screen's pixels per inch when it is made and converts with
 * that figure from then on. ScreenResolution sets the figure for a scope, so it has to be in place
 * before the font is constructed.
 */
#include "tests/vcl/TestSupport.h"

#include "vcl/Font.h"

#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>

#include <gtest/gtest.h>

#include <optional>

namespace {

using test_support::ScreenResolution;
using vcl::TFont;

// The height is minus points * pixelsPerInch / 72, rounded: 10 points at 120 give 16.67, hence
// -17, and 10 at 96 give 13.33, hence -13.
struct SizeCase {
    int pixelsPerInch;
    int points;
    int height;
};

class FontSizeTest : public testing::TestWithParam<SizeCase> {};

TEST_P(FontSizeTest, PointsBecomeANegativePixelHeight)
{
    const ScreenResolution screen(GetParam().pixelsPerInch);
    TFont font;
    font.SetSize(GetParam().points);
    EXPECT_EQ(font.Height(), GetParam().height);
    EXPECT_EQ(font.Size(), GetParam().points);
}

INSTANTIATE_TEST_SUITE_P(Cases, FontSizeTest,
                         testing::Values(SizeCase{96, 9, -12}, SizeCase{120, 9, -15}, SizeCase{144, 9, -18},
                                         SizeCase{96, 10, -13}, SizeCase{120, 10, -17}));

TEST(Font, AHeightReadsBackAsRoundedPoints)
{
    const ScreenResolution screen(96);
    TFont font;
    font.SetHeight(-13);
    EXPECT_EQ(font.Size(), 10); // 9.75
    font.SetHeight(-12);
    EXPECT_EQ(font.Size(), 9);
}

TEST(Font, ConvertsByThePixelsPerInchOfWhenItWasMade)
{
    // An optional lets the font be made inside the 96 scope and still be used after that scope has
    // ended.
    std::optional<TFont> font;
    {
        const ScreenResolution screen(96);
        font.emplace();
    }
    const ScreenResolution screen(144);
    font->SetSize(9);
    // 9 * 96 / 72 is 12. Using the present 144 would give -18.
    EXPECT_EQ(font->Height(), -12);
    EXPECT_EQ(font->PixelsPerInch(), 96);
}

TEST(Font, ReportsAChangeOnlyWhenSomethingChanges)
{
    TFont font;
    int changes = 0;
    font.OnChange = [&] { ++changes; };
    font.SetHeight(-13);
    font.SetHeight(-13);
    font.SetName(font.Name());
    font.SetStyle(font.Style());
    font.SetColor(font.Color());
    EXPECT_EQ(changes, 1);
    TFont other;
    other.SetHeight(-20);
    // Assignment counts as one change however many fields differ, and assigning equal values again
    // counts as none.
    font = other;
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(font.Height(), -20);
    font = other;
    EXPECT_EQ(changes, 2);
}

TEST(Font, TheJapaneseFacesMapToTheIpaFacesAtThePixelHeight)
{
    TFont proportional;
    proportional.SetHeight(-13);
    // QFontInfo tells which font Qt really found, not the one asked for, so this test needs the
    // IPA fonts installed.
    const QFontInfo info(proportional.ToQFont());
    EXPECT_EQ(info.family(), "IPAPGothic");
    EXPECT_EQ(info.pixelSize(), 13);

    TFont fixed;
    fixed.SetName("ＭＳ ゴシック");
    fixed.SetHeight(-12);
    EXPECT_EQ(QFontInfo(fixed.ToQFont()).family(), "IPAGothic");
}

} // namespace

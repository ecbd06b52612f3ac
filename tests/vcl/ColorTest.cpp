/*
 * Checks how TColor numbers become Qt colours. Plain numbers carry their own red, green and blue,
 * while numbers such as 0x8000000F stand for a palette role and are resolved against the palette
 * handed in. Names from form definitions are turned into the same numbers by ColorFromIdent. The
 * last test follows a system colour through a real panel, from SetColor to the painted pixel.
 */
#include "vcl/Colors.h"
#include "vcl/Panel.h"

#include <QColor>
#include <QImage>
#include <QPalette>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

using namespace vcl;

TEST(Colors, RgbNumbersHoldRedInTheLowestByte)
{
    const QPalette palette;
    EXPECT_EQ(ColorToQColor(clAqua, palette), QColor(0, 255, 255));
    EXPECT_EQ(ColorToQColor(clYellow, palette), QColor(255, 255, 0));
    // Three different bytes show a swap that black would hide: 0x56 is red, 0x34 green and 0x12
    // blue.
    EXPECT_EQ(ColorToQColor(0x00123456, palette), QColor(0x56, 0x34, 0x12));
    EXPECT_EQ(ColorToQColor(clBlack, palette), QColor(0, 0, 0));
}

struct SystemColorCase {
    const char* name;
    TColor color;
    QPalette::ColorRole role;
};

class SystemColorTest : public testing::TestWithParam<SystemColorCase> {};

// Every role gets a colour of its own, so a wrong role shows.
QPalette DistinctPalette(int shift)
{
    QPalette palette;
    // Button is role 1, so it becomes (10, 3, 199) with shift 0 and (17, 3, 199) with shift 7.
    for (int role = 0; role < QPalette::NColorRoles; ++role)
        palette.setColor(QPalette::All, QPalette::ColorRole(role), QColor(10 * role + shift, 3 * role, 200 - role));
    return palette;
}

TEST_P(SystemColorTest, ResolvesThroughThePaletteOfTheMoment)
{
    const SystemColorCase& c = GetParam();
    // An answer remembered from the first palette would fail against the second, where every red
    // is 7 higher.
    for (int shift : {0, 7}) {
        const QPalette palette = DistinctPalette(shift);
        EXPECT_EQ(ColorToQColor(c.color, palette), palette.color(QPalette::Active, c.role)) << c.name;
    }
    EXPECT_EQ(ColorFromIdent(c.name), c.color);
}

INSTANTIATE_TEST_SUITE_P(Colors, SystemColorTest,
                         testing::Values(SystemColorCase{"clBtnFace", 0x8000000F, QPalette::Button},
                                         SystemColorCase{"clWindowText", 0x80000008, QPalette::WindowText},
                                         SystemColorCase{"clBtnHighlight", 0x80000014, QPalette::Light},
                                         SystemColorCase{"clBtnShadow", 0x80000010, QPalette::Dark},
                                         SystemColorCase{"clInfoBk", 0x80000018, QPalette::ToolTipBase},
                                         SystemColorCase{"clInfoText", 0x80000017, QPalette::ToolTipText}),
                         [](const testing::TestParamInfo<SystemColorCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(Colors, DefinitionNamesGiveTheirNumbers)
{
    EXPECT_EQ(ColorFromIdent("clAqua"), 0x00FFFF00u);
    EXPECT_EQ(ColorFromIdent("clYellow"), 0x0000FFFFu);
    // An unknown name gives no value, so a caller can tell it from black, whose number is a valid
    // colour.
    EXPECT_EQ(ColorFromIdent("clNoSuchColour"), std::nullopt);
}

TEST(Colors, ASystemColourIsReadAgainEachTimeItIsPainted)
{
    TPanel panel(nullptr);
    panel.SetBounds(0, 0, 20, 10);
    panel.SetColor(clBtnFace);
    QWidget* widget = panel.Handle();
    widget->resize(20, 10);

    // SetColor is not called again between the rounds, so the second face can appear only if
    // painting looks the role up anew.
    for (const QColor face : {QColor(200, 10, 10), QColor(10, 200, 10)}) {
        QPalette palette = widget->palette();
        palette.setColor(QPalette::Button, face);
        widget->setPalette(palette);
        EXPECT_EQ(widget->grab().toImage().pixelColor(10, 5), face);
    }
}

} // namespace

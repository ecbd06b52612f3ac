/*
 * Checks how a label and the TTextLayout class measure and draw text: line breaks, accelerator
 * marks, tabs and very large line heights. Expected widths come from QFontMetrics on the same
 * font, and expected positions from the pixels that Render leaves on a white image and InkBox
 * finds again. The label tests use a real form at a fixed 96 dots per inch, while the layout tests
 * need no window.
 */
#include "tests/vcl/TestSupport.h"

#include "vcl/Form.h"
#include "vcl/Label.h"
#include "vcl/TextLayout.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QWidget>

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

namespace {

using namespace vcl;

// Goes through TFont so that the tests measure with the same conversion to a QFont that the class
// offers its users.
QFont LabelFont(int height)
{
    TFont font;
    font.SetHeight(height);
    return font.ToQFont();
}

// The font height is negative and the layout wants a positive line height, so -13 is passed on as
// 13. Five lines then measure 65 pixels in height.
QSize Measure(const QString& text, int height = -13, bool showAccelChar = true)
{
    return TTextLayout(text, LabelFont(height), -height, showAccelChar).Size();
}

// What the face itself gives one line of text, "&" and all: the expected
// widths come from it, not from the layout under test.
int Advance(const QString& line, int height = -13) { return QFontMetrics(LabelFont(height)).horizontalAdvance(line); }

// The text drawn in black on white.
QImage Render(const QString& text, bool showAccelChar = true, QSize size = {120, 60})
{
    // The format has no alpha, so an untouched pixel reads back as exactly the white that InkBox
    // compares with.
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    TTextLayout(text, LabelFont(-13), 13, showAccelChar).Draw(painter, QPoint(0, 0), Qt::black);
    return image;
}

// The box round the pixels that are not white, within the given rows.
QRect InkBox(const QImage& image, int fromRow = 0, int toRow = -1)
{
    // Both rows are inclusive, and a negative last row stands for the bottom of the image.
    if (toRow < 0)
        toRow = image.height() - 1;
    // Starts out null, and uniting it with a pixel gives that pixel. Rows without ink therefore
    // return an empty rectangle, which the tests check with isEmpty.
    QRect box;
    for (int y = fromRow; y <= toRow; ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                box |= QRect(x, y, 1, 1);
    return box;
}

class LabelTest : public testing::Test {
protected:
    // Members are built in the order they are declared. The resolution has to be set before the
    // form and its font exist, and MakeLabel needs the finished form.
    test_support::ScreenResolution screen{96};
    TForm form{nullptr};
    TLabel* label = MakeLabel();

    TLabel* MakeLabel()
    {
        form.SetClientSize(300, 200);
        // The form is the owner, so the fixture keeps a plain pointer and does not delete the
        // label.
        TLabel* made = Create<TLabel>(&form);
        made->SetBounds(16, 29, 4, 13);
        made->Font().SetHeight(-13);
        made->SetParent(&form);
        return made;
    }
};

TEST_F(LabelTest, MeasuresAnEmptyTextAndALoneAmpersandAsOneSpace)
{
    for (const char* text : {"", "&"}) {
        // Gives the label another width first, so that the 4 pixels expected below must come from
        // the new caption and not from the starting bounds.
        label->SetCaption("x");
        ASSERT_NE(label->Width(), 4);
        label->SetCaption(text);
        EXPECT_EQ(label->BoundsRect(), QRect(16, 29, 4, 13)) << '"' << text << '"';
    }
    // A doubled ampersand is one visible character, unlike the lone one above.
    label->SetCaption("&&");
    EXPECT_EQ(label->BoundsRect().size(), QSize(Advance("&"), 13));
}

// "three" is 32 pixels wide at 13 pixels and 29 at 12 in IPAPGothic: its
// advances from the face's hmtx table (709, 1243, 758, 1165 and 1165 of 2048
// units to the em), each scaled to the height in whole 64ths of a pixel,
// summed and rounded.
TEST_F(LabelTest, FollowsItsTextAndFontAtOnceKeepingItsPlace)
{
    label->SetCaption("one\ntwo\nthree\nfour\nfive");
    EXPECT_EQ(label->Height(), 65);
    EXPECT_EQ(label->Width(), Advance("three"));
    // The fixed number pins the font as well. The comparison with Advance alone would also pass if
    // another face had been loaded for both.
    EXPECT_EQ(label->Width(), 32);
    // At 96 dots per inch 9 points are 9 * 96 / 72 = 12 pixels, hence the height of -12 and 5 * 12
    // = 60 pixels for five lines.
    label->Font().SetSize(9);
    EXPECT_EQ(label->Font().Height(), -12);
    EXPECT_EQ(label->Height(), 60);
    EXPECT_EQ(label->Width(), Advance("three", -12));
    EXPECT_EQ(label->Width(), 29);
    EXPECT_EQ(label->Left(), 16);
    EXPECT_EQ(label->Top(), 29);
}

TEST_F(LabelTest, FillsItsRectangleWithItsColourAndDrawsInTheFontColour)
{
    label->SetCaption("■");
    label->SetColor(clYellow);
    label->Font().SetColor(clBlack);
    // The label's bounds are in the form's client coordinates, so pixel (0, 0) of the grabbed
    // image is the label's own corner, outside the square glyph, and the centre lies inside it.
    const QImage image = form.ClientWidget()->grab(label->BoundsRect()).toImage();
    EXPECT_EQ(image.pixelColor(0, 0), QColor(255, 255, 0));
    EXPECT_EQ(image.pixelColor(image.width() / 2, image.height() / 2), QColor(0, 0, 0));
}

struct MeasureCase {
    const char* what;
    QString text;
    QString sameAs; // the widest line as it reads, accelerator marks taken out
    int lines;
};

class TextLayoutMeasure : public testing::TestWithParam<MeasureCase> {};

TEST_P(TextLayoutMeasure, MeasuresLinesAndAccelerators)
{
    const MeasureCase& c = GetParam();
    const QSize size = Measure(c.text);
    EXPECT_EQ(size.height(), 13 * c.lines) << c.what;
    EXPECT_EQ(size.width(), Advance(c.sameAs)) << c.what;
}

// A break at the end opens one more, empty line, so "abcd\n" counts two. CR LF must be taken as a
// pair: "ab\r\n\r\nabcd" has three lines and would have five if each character broke the line.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextLayoutMeasure,
    testing::Values(MeasureCase{"one line", "abc", "abc", 1}, MeasureCase{"a line feed", "ab\nabcd", "abcd", 2},
                    MeasureCase{"a carriage return", "abcd\rab", "abcd", 2},
                    MeasureCase{"CR LF is one break", "ab\r\nabcd", "abcd", 2},
                    MeasureCase{"two CR LF", "ab\r\n\r\nabcd", "abcd", 3},
                    MeasureCase{"a break at the end", "abcd\n", "abcd", 2},
                    MeasureCase{"five lines", "a\nb\nc\nd\nabcde", "abcde", 5},
                    MeasureCase{"a doubled ampersand", "a&&b", "a&b", 1}, MeasureCase{"an accelerator", "&xy", "xy", 1},
                    MeasureCase{"an accelerator inside", "Ca&ncel", "Cancel", 1},
                    MeasureCase{"Japanese", "ルナパ\nだよ", "ルナパ", 2}),
    [](const testing::TestParamInfo<MeasureCase>& info) { return test_support::TestName(info.param.what); });

TEST(TextLayout, FiveLinesAre65PixelsInThe13PixelFontAnd60InThe12)
{
    const QString five = "一\n二\n三\n四\n五";
    EXPECT_EQ(Measure(five, -13).height(), 65);
    EXPECT_EQ(Measure(five, -12).height(), 60);
}

// With accelerators off an ampersand is an ordinary character, so a doubled one keeps the width of
// both.
TEST(TextLayout, AmpersandsCountAsTextWithoutAccelerators)
{
    EXPECT_EQ(Measure("&xy", -13, false).width(), Advance("&xy"));
    EXPECT_EQ(Measure("a&&b", -13, false).width(), Advance("a&&b"));
}

TEST(TextLayout, ExpandsTabsToEveryEighthAverageCharacter)
{
    // A tab moves to the next stop and does not add a fixed width. The two letters in "ab\tx" end
    // before the first stop, so the x starts where it does in "\tx". Stops count from the start of
    // each line, as "x\n\tx" shows.
    const int tab = 8 * QFontMetrics(LabelFont(-13)).averageCharWidth();
    const int x = Advance("x");
    ASSERT_GT(tab, x);
    EXPECT_EQ(Measure("\tx").width(), tab + x);
    EXPECT_EQ(Measure("ab\tx").width(), tab + x);
    EXPECT_EQ(Measure("\t\tx").width(), 2 * tab + x);
    EXPECT_EQ(Measure("x\n\tx").width(), tab + x);
}

TEST(TextLayout, DrawsEachLineOneCharacterHeightBelowTheLast)
{
    const QImage image = Render("x\nx\nx");
    // Lines of 13 pixels take rows 0 to 12, 13 to 25 and 26 to 38, so the third line is the first
    // moved down by 26 and nothing may show from row 39 on.
    const QRect first = InkBox(image, 0, 12);
    const QRect third = InkBox(image, 26, 38);
    ASSERT_FALSE(first.isEmpty());
    EXPECT_EQ(third, first.translated(0, 26));
    EXPECT_TRUE(InkBox(image, 39).isEmpty());
}

TEST(TextLayout, DrawsADoubledAmpersandAsOne) { EXPECT_EQ(Render("a&&b"), Render("a&b", false)); }

TEST(TextLayout, UnderlinesTheAcceleratorWithinItsLine)
{
    const QImage plain = Render("xz", false);
    const QImage accelerated = Render("&xz");
    const QRect glyphs = InkBox(plain);
    // Leaves at least one row of the line free below the glyphs, where the underline can be looked
    // for by itself.
    ASSERT_LT(glyphs.bottom(), 12);
    // Down to the glyphs' foot the two are the same; below it, still inside
    // the 13-pixel line, only the accelerator's underline shows, no wider than
    // its character.
    EXPECT_EQ(accelerated.copy(0, 0, 120, glyphs.bottom() + 1), plain.copy(0, 0, 120, glyphs.bottom() + 1));
    const QRect underline = InkBox(accelerated, glyphs.bottom() + 1, 12);
    ASSERT_FALSE(underline.isEmpty());
    EXPECT_EQ(underline.height(), 1);
    EXPECT_LE(underline.right(), Advance("x"));
    EXPECT_TRUE(InkBox(accelerated, 13).isEmpty());
}

TEST(TextLayout, DrawsTextAfterATabAtTheTabStop)
{
    const int tab = 8 * QFontMetrics(LabelFont(-13)).averageCharWidth();
    const QRect plain = InkBox(Render("x"));
    EXPECT_EQ(InkBox(Render("\tx")), plain.translated(tab, 0));
    // Only the right edge can be compared, because the ink of "ab" sets the left one.
    EXPECT_EQ(InkBox(Render("ab\tx"), 0, 12).right(), plain.translated(tab, 0).right());
}

TEST(TextLayout, StopsExtentsPastTheLargestIntAtIt)
{
    // Three lines of the largest cell height: wrapped round, the third would start at -2.
    const int largest = std::numeric_limits<int>::max();
    // The accelerator stands on the third line, so the position of its underline is tested against
    // overflow as well as the text.
    const TTextLayout layout("x\nx\n&x", LabelFont(-13), largest, true);
    EXPECT_EQ(layout.Size().height(), largest);

    QImage image(QSize(120, 60), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    layout.Draw(painter, QPoint(0, 0), Qt::black);
    painter.end();
    const QRect first = InkBox(Render("x"));
    // The second line already starts far below the 60 rows of the image, so only the first may
    // leave ink, at the same place as with a normal line height.
    EXPECT_EQ(InkBox(image), first);
}

} // namespace

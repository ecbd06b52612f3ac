#include "tests/ui/MainWindow.h"

#include "fortune/FortuneTable.h"

#include "vcl/graphics/Bitmap.h"

#include <QSet>
#include <QWidget>

#include <string>

namespace {

using namespace vcl;
using test_support::CountOtherThan;
using test_support::MainWindow;

class MainWindowPaint : public MainWindow {
protected:
    void SetUp() override
    {
        ShowActive();
        highlight = Resolve(*form->Panel1, clBtnHighlight);
        shadow = Resolve(*form->Panel1, clBtnShadow);
        face = Resolve(*form, clBtnFace);
        // The checks below tell these apart.
        ASSERT_NE(highlight, shadow);
        ASSERT_NE(highlight, face);
        ASSERT_NE(shadow, face);
    }

    // Panel1's one-pixel raised bevel: light top row and left column, the
    // shadow on the right column and bottom row with both far corners.
    void ExpectPanelBevel(const QImage& panel) const
    {
        ASSERT_EQ(panel.size(), QSize(290, 210));
        EXPECT_EQ(CountOtherThan(panel, QRect(0, 0, 289, 1), highlight), 0) << "top row";
        EXPECT_EQ(CountOtherThan(panel, QRect(0, 0, 1, 209), highlight), 0) << "left column";
        EXPECT_EQ(CountOtherThan(panel, QRect(289, 0, 1, 210), shadow), 0) << "right column";
        EXPECT_EQ(CountOtherThan(panel, QRect(0, 209, 290, 1), shadow), 0) << "bottom row";
    }

    // The band between the bevel and the picture at (5, 5) to (284, 204).
    static void ExpectBand(const QImage& panel, const QColor& color)
    {
        for (const QRect& side :
             {QRect(1, 1, 288, 4), QRect(1, 205, 288, 4), QRect(1, 5, 4, 200), QRect(285, 5, 4, 200)})
            EXPECT_EQ(CountOtherThan(panel, side, color), 0) << "band side at " << side.x() << ", " << side.y();
    }

    void ExpectPicture(const QImage& panel) const
    {
        TImage* picture = VisiblePicture();
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(panel.copy(5, 5, 280, 200), PictureImage(*picture)) << picture->Name();
    }

    QColor highlight, shadow, face;
};

TEST_F(MainWindowPaint, ThePanelShowsTheTitlePictureInAnAquaBandInsideItsBevel)
{
    const QImage panel = Grab(*form->Panel1);
    ExpectPanelBevel(panel);
    ExpectBand(panel, QColor(0, 255, 255));
    ExpectPicture(panel);
}

class MainWindowPressPaint : public MainWindowPaint,
                             public testing::WithParamInterface<test_support::DrawnFortuneCase> {};

TEST_P(MainWindowPressPaint, APressTurnsExactlyTheBandYellowAndKeepsTheBevel)
{
    clockSeconds = GetParam().clockSeconds;
    form->Button1->Click();
    const QImage panel = Grab(*form->Panel1);
    const std::string picture = "Image" + std::to_string(GetParam().number);
    ASSERT_EQ(VisiblePicture(), form->FindComponent(picture));
    ExpectPanelBevel(panel);
    ExpectBand(panel, QColor(255, 255, 0));
    ExpectPicture(panel);
}

INSTANTIATE_TEST_SUITE_P(Fortunes, MainWindowPressPaint, testing::ValuesIn(test_support::kPressedFortunes),
                         test_support::DrawnFortuneName);

// A bitmap drawn keeps a copy of its rows for drawing (more than 200 KiB for a picture of the
// panel's size) only while it is shown: the title and a bitmap fortune never hold one at once.
TEST_F(MainWindowPaint, APictureHiddenByAPressLetsGoOfItsDrawingCopy)
{
    const auto holdsDrawingCopy = [](TImage* image) {
        const auto* bitmap = dynamic_cast<const TBitmap*>(image->Picture().Graphic());
        EXPECT_NE(bitmap, nullptr) << image->Name() << " holds no bitmap";
        return bitmap && !bitmap->DrawingCopy().isNull();
    };
    Grab(*form->Panel1);
    ASSERT_TRUE(holdsDrawingCopy(form->title)) << "the title was drawn without a copy";

    clockSeconds = test_support::kPressedFortunes[0].clockSeconds;
    form->Button1->Click();
    Grab(*form->Panel1);
    ASSERT_EQ(VisiblePicture(), form->Image2);
    EXPECT_FALSE(holdsDrawingCopy(form->title)) << "the hidden title keeps its copy";
    EXPECT_TRUE(holdsDrawingCopy(form->Image2)) << "the shown bitmap was drawn without a copy";
}

TEST_F(MainWindowPaint, Bevel1DrawsItsTwoOutlinesWhereTheFormPutsThem)
{
    const QImage client = GrabClient();
    // The dark outline through (5, 220) and (293, 298).
    EXPECT_EQ(CountOtherThan(client, QRect(5, 220, 289, 1), shadow), 0) << "dark top";
    EXPECT_EQ(CountOtherThan(client, QRect(5, 298, 289, 1), shadow), 0) << "dark bottom";
    EXPECT_EQ(CountOtherThan(client, QRect(5, 220, 1, 79), shadow), 0) << "dark left";
    EXPECT_EQ(CountOtherThan(client, QRect(293, 220, 1, 79), shadow), 0) << "dark right";
    // The light one through (6, 221) and (294, 299), under the dark one where they cross.
    EXPECT_EQ(CountOtherThan(client, QRect(6, 221, 287, 1), highlight), 0) << "light top";
    EXPECT_EQ(CountOtherThan(client, QRect(6, 299, 289, 1), highlight), 0) << "light bottom";
    EXPECT_EQ(CountOtherThan(client, QRect(6, 221, 1, 77), highlight), 0) << "light left";
    EXPECT_EQ(CountOtherThan(client, QRect(294, 221, 1, 79), highlight), 0) << "light right";
    EXPECT_EQ(client.pixelColor(293, 221), shadow);
    EXPECT_EQ(client.pixelColor(6, 298), shadow);
    // Its inside and what lies round it show the form.
    EXPECT_EQ(CountOtherThan(client, QRect(7, 222, 286, 76), face), 0) << "inside";
    EXPECT_EQ(CountOtherThan(client, QRect(0, 215, 300, 5), face), 0) << "above";
    EXPECT_EQ(CountOtherThan(client, QRect(0, 220, 5, 84), face), 0) << "left";
    EXPECT_EQ(CountOtherThan(client, QRect(295, 220, 5, 84), face), 0) << "right";
}

TEST_F(MainWindowPaint, TheLabelPaintsItsBackgroundOverBevel1)
{
    // A line of spaces that runs past the frame's right edge but not past the window's.
    std::string spaces;
    while (16 + form->label->Width() <= 294)
        form->SetControlCaption(fortune::TFortuneControl::label, spaces += ' ');
    ASSERT_LE(16 + form->label->Width(), 300);
    const QImage client = GrabClient();
    const QRect label = form->label->BoundsRect();
    EXPECT_EQ(CountOtherThan(client, label, face), 0);
    // Below the label the frame shows again.
    EXPECT_EQ(client.pixelColor(293, label.bottom() + 1), shadow);
    EXPECT_EQ(client.pixelColor(294, label.bottom() + 1), highlight);
}

TEST_F(MainWindowPaint, TheEmptyLabelShowsNothingAgainstTheForm)
{
    const QImage client = GrabClient();
    EXPECT_EQ(CountOtherThan(client, QRect(16, 229, 4, 13), face), 0);
}

TEST_F(MainWindowPaint, TheLabelShowsAFortuneInTheWindowTextColour)
{
    form->SetControlCaption(fortune::TFortuneControl::label, fortune::FortuneTable()[0].text);
    const QImage client = GrabClient();
    const QRect label = form->label->BoundsRect();
    const QColor text = Resolve(*form, clWindowText);
    const int pixels = label.width() * label.height();
    EXPECT_GT(pixels - CountOtherThan(client, label, face), pixels / 2) << "mostly background";
    EXPECT_GT(CountOtherThan(client, label, face), 500) << "a fortune's worth of text";
    EXPECT_LT(CountOtherThan(client, label, text), pixels) << "the strokes in the text colour";
}

// Panel1 painted onto a surface of `ratio` device pixels per logical pixel, with
// the eighth fortune's flat picture (35 colours, a character on magenta).
class PanelAtRatio : public MainWindowPaint {
protected:
    QImage PanelAt(qreal ratio)
    {
        clockSeconds = test_support::kPressedFortunes[2].clockSeconds;
        form->Button1->Click();
        picture = PictureImage(*VisiblePicture());
        QImage panel((QSizeF(290, 210) * ratio).toSize(), QImage::Format_RGB32);
        panel.setDevicePixelRatio(ratio);
        panel.fill(Qt::black);
        form->Panel1->Handle()->render(&panel);
        panel.setDevicePixelRatio(1);
        return panel;
    }

    // Pixels of the rectangle whose colour the picture itself never has.
    int BlendedPixels(const QImage& panel, const QRect& rect) const
    {
        QSet<QRgb> own;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                own.insert(picture.pixel(x, y));
        int blended = 0;
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            for (int x = rect.left(); x <= rect.right(); ++x)
                blended += !own.contains(panel.pixel(x, y));
        return blended;
    }

    QImage picture;
};

TEST_F(PanelAtRatio, AtRatio2EachPicturePixelIsA2By2BlockAndTheLinesAreTwoPixelsWide)
{
    const QImage panel = PanelAt(2);
    EXPECT_EQ(panel.copy(10, 10, 560, 400), picture.scaled(560, 400, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    EXPECT_EQ(CountOtherThan(panel, QRect(0, 0, 578, 2), highlight), 0) << "the bevel's top rows";
    EXPECT_EQ(CountOtherThan(panel, QRect(578, 0, 2, 420), shadow), 0) << "the bevel's right columns";
    EXPECT_EQ(CountOtherThan(panel, QRect(2, 2, 8, 416), QColor(255, 255, 0)), 0) << "the band's left side";
}

TEST_F(PanelAtRatio, AtRatio1Point5ThePictureIsSmoothedAndFillsItsControl)
{
    const QImage panel = PanelAt(1.5);
    // The control from 7.5 to 427.5 across and to 307.5 down: its whole device
    // pixels show the picture, none the band.
    const QRect inside(8, 8, 420, 300);
    EXPECT_EQ(CountOtherThan(panel, inside, QColor(255, 255, 0)), inside.width() * inside.height())
        << "the band shows inside the control";
    // Copied pixel for pixel, every device pixel would have one of the picture's
    // own colours; smoothed, the character's edges blend them.
    EXPECT_GT(BlendedPixels(panel, inside), 500);
}

} // namespace

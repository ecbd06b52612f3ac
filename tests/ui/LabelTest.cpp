#include "tests/ui/MainWindow.h"

#include "fortune/FortuneTable.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QWidget>

#include <string>

namespace {

using namespace vcl;
using fortune::TFortuneControl;
using test_support::MainWindow;
using test_support::WaitUntil;
using test_support::WidestLine;

using MainWindowLabel = MainWindow;

TEST_F(MainWindowLabel, TheSmallFontIsTwelvePixelsAndTheLabelFollowsAtOnce)
{
    form->SetControlFontSize(TFortuneControl::label, 9);
    EXPECT_EQ(form->label->Font().Height(), -12);
    EXPECT_EQ(form->label->Height(), 12) << "the empty text, measured again before any text is set";
    EXPECT_EQ(form->label->Left(), 16);
    EXPECT_EQ(form->label->Top(), 229);
}

// Each fortune as the first press shows it: the small font for 3 to 7, then
// the text. The sizes were measured once in IPAPGothic 003.03 (ipagp.ttf of
// fonts-ipafont-gothic 00303), without any text layout code: each character's
// advance from the face's hmtx table, 2048 units to the em, scaled to the
// pixel height in whole 64ths of a pixel (units × height / 32, cut), summed
// along each line and rounded to the nearest pixel. Fortune 1's widest line,
// its credit line, is 20502 64ths at 13 pixels: 320.
TEST_F(MainWindowLabel, TakesTheSizeOfEachFortunesText)
{
    const struct {
        int number;
        QSize size;
    } fortunes[] = {
        {1, {320, 65}},
        {2, {332, 65}},
        {3, {324, 60}},
        {4, {324, 60}},
        {5, {324, 60}},
        {6, {364, 60}},
        {7, {364, 60}},
        {8, {184, 26}},
    };
    for (const auto& [number, size] : fortunes) {
        const fortune::TFortune& record = fortune::FortuneOfNumber(number);
        auto window = MakeForm();
        if (record.smallFont)
            window->SetControlFontSize(TFortuneControl::label, 9);
        window->SetControlCaption(TFortuneControl::label, record.text);
        const TLabel& label = *window->label;
        EXPECT_EQ(label.BoundsRect(), QRect(QPoint(16, 229), size)) << "fortune " << number;
        EXPECT_EQ(label.Width(), WidestLine(record.text, label.Font())) << "fortune " << number;
    }
}

TEST_F(MainWindowLabel, FiveLinesAre65PixelsInTheDesignFontAnd60InTheSmallOne)
{
    const std::string five = "一\n二\n三\n四\n五";
    form->SetControlCaption(TFortuneControl::label, five);
    EXPECT_EQ(form->label->Height(), 65);
    form->SetControlFontSize(TFortuneControl::label, 9);
    EXPECT_EQ(form->label->Height(), 60);
}

class MainWindowScrollBars : public MainWindow {
protected:
    void SetUp() override
    {
        ShowActive();
        scrollArea = form->Handle()->findChild<QScrollArea*>();
        ASSERT_NE(scrollArea, nullptr);
    }

    bool Bars(bool horizontal, bool vertical)
    {
        return WaitUntil(
            [&] {
                return scrollArea->horizontalScrollBar()->isVisible() == horizontal
                       && scrollArea->verticalScrollBar()->isVisible() == vertical;
            },
            1000);
    }

    QScrollArea* scrollArea = nullptr;
};

TEST_F(MainWindowScrollBars, ALineReachingPastTheClientAreaBringsUpBothBars)
{
    // Grow one line until the label's right edge passes the window's.
    std::string line;
    while (16 + form->label->Width() <= 300) {
        const std::string shorter = line;
        form->SetControlCaption(TFortuneControl::label, line += "猫");
        if (16 + form->label->Width() > 300) {
            form->SetControlCaption(TFortuneControl::label, shorter);
            EXPECT_TRUE(Bars(false, false)) << "a line " << form->label->Width() << " wide fits";
            form->SetControlCaption(TFortuneControl::label, line);
        }
    }
    EXPECT_EQ(form->ScrollRange().width(), 16 + form->label->Width());
    EXPECT_TRUE(Bars(true, true)) << "a line " << form->label->Width() << " wide";
    EXPECT_EQ(form->label->Height(), 13) << "the text is never wrapped";

    form->SetControlCaption(TFortuneControl::label, "");
    EXPECT_TRUE(Bars(false, false));
}

} // namespace

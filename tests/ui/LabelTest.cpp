#include "tests/ui/MainWindow.h"

#include "fortune/FortuneTable.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QWidget>

#include <algorithm>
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

// Each fortune as the first press shows it: the small font for 3 to 7, then the text.
TEST_F(MainWindowLabel, TakesTheSizeOfEachFortunesText)
{
    for (const fortune::TFortune& record : fortune::FortuneTable()) {
        auto window = MakeForm();
        if (record.SmallFont)
            window->SetControlFontSize(TFortuneControl::label, 9);
        window->SetControlCaption(TFortuneControl::label, record.Text);
        const int lines = int(std::count(record.Text.begin(), record.Text.end(), '\n')) + 1;
        const int lineHeight = record.SmallFont ? 12 : 13;
        TLabel& label = *window->label;
        EXPECT_EQ(label.Height(), lines * lineHeight) << "fortune " << record.Number;
        EXPECT_EQ(label.Width(), WidestLine(record.Text, label.Font())) << "fortune " << record.Number;
        EXPECT_EQ(label.Left(), 16);
        EXPECT_EQ(label.Top(), 229);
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

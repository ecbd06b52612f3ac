/*
 * Presses the button of a TDrawController whose view writes down its operations and whose clock
 * the test sets, then compares the record with the expected list. The first press hides the title,
 * changes the button's caption and hint, reads the clock, colours the panel, shows the picture and
 * writes the message; a later press only asks to close. The fixture runs FormCreate before the
 * test body, and the body sets clockSeconds before the press, because the clock is read during the
 * draw. Two parameterised suites vary the clock value and the operation at which the view throws.
 */
#include "fortune/DrawController.h"
#include "fortune/FortuneTable.h"

#include <gtest/gtest.h>

#include <cstdio>

#include <cstdint>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace fortune {
namespace {

// Stands in for the window: writes down every operation it receives, in order,
// and can be told to fail at one of them as the platform may.
class TRecordingView : public TFortuneView {
public:
    std::vector<std::string> operations;
    std::optional<std::size_t> failingOperation;

    void SetControlVisible(TFortuneControl control, bool visible) override
    {
        // Flags are spelt as words and numbers as text, so that one list of strings holds
        // operations of every kind and a failed comparison prints readably.
        Record("SetControlVisible", control, visible ? "true" : "false");
    }
    void SetControlCaption(TFortuneControl control, const std::string& text) override
    {
        Record("SetControlCaption", control, text);
    }
    void SetControlShowHint(TFortuneControl control, bool show) override
    {
        Record("SetControlShowHint", control, show ? "true" : "false");
    }
    void SetControlColor(TFortuneControl control, TColorNumber color) override
    {
        // "0x", eight digits and the terminator take 11 of the 16 characters. The zero padding
        // gives a colour one spelling: 0xFFFF is written 0x0000FFFF.
        char hex[16];
        std::snprintf(hex, sizeof hex, "0x%08X", static_cast<unsigned>(color));
        Record("SetControlColor", control, hex);
    }
    void SetControlFontSize(TFortuneControl control, int points) override
    {
        Record("SetControlFontSize", control, std::to_string(points));
    }
    void RequestClose() override { Record("RequestClose()"); }

private:
    void Record(const std::string& operation, TFortuneControl control, const std::string& value)
    {
        // Builds the spelling that the expected lists use, such as "SetControlFontSize(label, 9)",
        // and hands it to the overload below, so that the failure check stands in one place.
        Record(operation + "(" + std::string(ControlName(control)) + ", " + value + ")");
    }
    void Record(const std::string& operation)
    {
        // An empty optional equals no size, so nothing fails by default. The throw comes before
        // the write: with 3 set, operations 0 to 2 are recorded and the fourth call throws.
        if (failingOperation == operations.size())
            throw std::runtime_error("out of window resources");
        operations.push_back(operation);
    }
};

// Takes the message from the table, so these tests check which fortune was chosen and not how it
// is worded; the table's own tests pin the wording.
std::string LabelText(int fortuneNumber)
{
    return "SetControlCaption(label, " + FortuneOfNumber(fortuneNumber).text + ")";
}

class DrawControllerTest : public testing::Test {
protected:
    // The expected lists begin with the press itself, so FormCreate must issue no view operation
    // and read no clock.
    DrawControllerTest() { controller.FormCreate(); }

    TRecordingView view;
    std::uint32_t clockSeconds = 0;
    // How many view operations had been issued at each reading of the clock.
    std::vector<std::size_t> clockReadAfter;
    // Declared last because its initialiser uses view and its clock function uses the members
    // above. The function reads clockSeconds when called, so a value set after construction still
    // counts.
    TDrawController controller{view, [this] {
                                   clockReadAfter.push_back(view.operations.size());
                                   return clockSeconds;
                               }};
};

TEST_F(DrawControllerTest, FirstPressAt1700000000ShowsFortune2InTheDesignFont)
{
    clockSeconds = 1700000000;
    controller.Button1Click();

    const std::vector<std::string> expected{
        "SetControlVisible(title, false)",
        "SetControlCaption(Button1, 閉じる)",
        "SetControlShowHint(Button1, false)",
        "SetControlColor(Panel1, 0x0000FFFF)",
        "SetControlVisible(Image2, true)",
        LabelText(2),
    };
    EXPECT_EQ(view.operations, expected);
    // Seeded once, between the hint and the colour.
    EXPECT_EQ(clockReadAfter, std::vector<std::size_t>{3});
}

TEST_F(DrawControllerTest, FirstPressAt0ShowsFortune3InTheSmallFont)
{
    clockSeconds = 0;
    controller.Button1Click();

    // Fortune 3 has the small font, so a seventh operation comes in, after the picture and before
    // the message. The clock is still read after three operations.
    const std::vector<std::string> expected{
        "SetControlVisible(title, false)",
        "SetControlCaption(Button1, 閉じる)",
        "SetControlShowHint(Button1, false)",
        "SetControlColor(Panel1, 0x0000FFFF)",
        "SetControlVisible(Image3, true)",
        "SetControlFontSize(label, 9)",
        LabelText(3),
    };
    EXPECT_EQ(view.operations, expected);
    EXPECT_EQ(clockReadAfter, std::vector<std::size_t>{3});
}

TEST_F(DrawControllerTest, EveryLaterPressOnlyRequestsClose)
{
    clockSeconds = 1700000000;
    controller.Button1Click();
    // Leaves the record to the later presses alone.
    view.operations.clear();
    clockSeconds = 0; // would show another fortune, were it drawn again

    controller.Button1Click();
    EXPECT_EQ(view.operations, std::vector<std::string>{"RequestClose()"});
    controller.Button1Click();
    EXPECT_EQ(view.operations, (std::vector<std::string>{"RequestClose()", "RequestClose()"}));
    // Three presses, one reading: closing neither seeds nor draws again.
    EXPECT_EQ(clockReadAfter.size(), 1u);
}

TEST_F(DrawControllerTest, PressesInTheSameClockSecondShowTheSameFortune)
{
    clockSeconds = 1700000011;
    controller.Button1Click();

    TRecordingView otherView;
    // A second controller with a view and clock of its own, so equal records can come only from
    // the equal second and not from shared state.
    TDrawController otherRun{otherView, [] { return 1700000011u; }};
    otherRun.FormCreate();
    otherRun.Button1Click();

    EXPECT_EQ(otherView.operations, view.operations);
}

struct TClockCase {
    // Signed and 64 bits wide, so that -1 and values past 32 bits can be given as the calendar
    // would give them.
    std::int64_t calendarSeconds;
    int fortuneNumber;
    bool smallFont;
};

// GoogleTest finds this by argument-dependent lookup and uses it to name the parameter in its
// messages.
void PrintTo(const TClockCase& c, std::ostream* out)
{
    *out << "clock " << c.calendarSeconds << ", fortune " << c.fortuneNumber;
}

class DrawControllerFortuneTest : public DrawControllerTest, public testing::WithParamInterface<TClockCase> {};

TEST_P(DrawControllerFortuneTest, ShowsThePictureAndSetsTheFontOnlyForFortunes3To7)
{
    const TClockCase& c = GetParam();
    clockSeconds = ClockSecondsOf(c.calendarSeconds);
    controller.Button1Click();

    const std::vector<std::string>& ops = view.operations;
    // Stops the test on a wrong count, because the lines below index the list. Operations 0 to 4
    // are common to all fortunes; with the small font the size is number 5 and the message 6,
    // otherwise the message is 5.
    ASSERT_EQ(ops.size(), c.smallFont ? 7u : 6u);
    EXPECT_EQ(ops[4], "SetControlVisible(Image" + std::to_string(c.fortuneNumber) + ", true)");
    if (c.smallFont) {
        EXPECT_EQ(ops[5], "SetControlFontSize(label, 9)");
    }
    EXPECT_EQ(ops.back(), LabelText(c.fortuneNumber));
}

INSTANTIATE_TEST_SUITE_P(OneClockPerFortune, DrawControllerFortuneTest,
                         testing::Values(TClockCase{1700000006, 1, false}, TClockCase{1700000000, 2, false},
                                         TClockCase{1700000015, 3, true}, TClockCase{1700000011, 4, true},
                                         TClockCase{1700000005, 5, true}, TClockCase{1700000001, 6, true},
                                         TClockCase{1700000016, 7, true}, TClockCase{1700000010, 8, false},
                                         // The C library's "time unavailable" seeds 4294967295.
                                         TClockCase{-1, 4, true},
                                         // A clock wider than 32 bits seeds with its low word.
                                         TClockCase{(std::int64_t{1} << 32) + 1700000000, 2, false}),
                         [](const testing::TestParamInfo<TClockCase>& info) {
                             // A test name may not hold a minus sign, so -1 becomes
                             // "Minus1ShowsFortune4".
                             const std::int64_t t = info.param.calendarSeconds;
                             return (t < 0 ? "Minus" + std::to_string(-t) : std::to_string(t)) + "ShowsFortune"
                                    + std::to_string(info.param.fortuneNumber);
                         });

struct TFailureCase {
    const char* name;
    std::size_t failingOperation; // index in the first press's operations
    // True from operation 3 on: the press counts as drawn after the hint (2) and before the panel
    // colour (3).
    bool nextPressCloses;
};

void PrintTo(const TFailureCase& c, std::ostream* out) { *out << "fails at operation " << c.failingOperation; }

class DrawControllerFailureTest : public DrawControllerTest, public testing::WithParamInterface<TFailureCase> {};

// A press that the platform fails half-way keeps what it did: once drawn is
// set the next press closes, before that the next press draws afresh.
TEST_P(DrawControllerFailureTest, NextPressFollowsHowFarTheFailedPressGot)
{
    const TFailureCase& c = GetParam();
    // This second draws fortune 2, which sets no font size, so operation 5 is the message and the
    // last one of the press.
    clockSeconds = 1700000000;
    view.failingOperation = c.failingOperation;
    EXPECT_THROW(controller.Button1Click(), std::runtime_error);
    EXPECT_EQ(view.operations.size(), c.failingOperation);

    // Both resets are needed: were the index left at 0, the cleared list would match it at once
    // and the next press would throw too.
    view.failingOperation.reset();
    view.operations.clear();
    controller.Button1Click();
    if (c.nextPressCloses) {
        EXPECT_EQ(view.operations, std::vector<std::string>{"RequestClose()"});
    } else {
        // front() on an empty list is undefined, so the test must stop here if nothing was
        // recorded.
        ASSERT_FALSE(view.operations.empty());
        EXPECT_EQ(view.operations.front(), "SetControlVisible(title, false)");
    }
}

INSTANTIATE_TEST_SUITE_P(FailingViewOperations, DrawControllerFailureTest,
                         testing::Values(TFailureCase{"HideTitle", 0, false}, TFailureCase{"ShowHint", 2, false},
                                         TFailureCase{"PanelColor", 3, true}, TFailureCase{"ShowPicture", 4, true},
                                         TFailureCase{"LabelText", 5, true}),
                         [](const testing::TestParamInfo<TFailureCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace fortune

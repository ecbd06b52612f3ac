/*
 * Drives the main window with keyboard and wheel events and checks which of them press the button,
 * which move the focus and which scroll. The fixtures build on one another: the first shows the
 * window and waits until the button has the focus, later ones add raw key strokes or a fortune too
 * wide for the window. Tests that count presses swap the button's click handler for a counter, so
 * a press draws a fortune or closes the window only where a test forwards it to the form. The
 * focus must have arrived before the first key is sent, because keys go to whatever holds it.
 */
#include "tests/ui/MainWindow.h"

#include "fortune/FortuneTable.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace vcl;
using test_support::MainWindow;
using test_support::WaitUntil;

using MainWindowFocus = MainWindow;

TEST_F(MainWindowFocus, TheButtonTakesTheFocusWhenTheWindowBecomesActive)
{
    ASSERT_FALSE(form->Button1->Focused());
    // Qt remembers a focus child even in a hidden window, so null here shows that the focus is
    // given on activation and not set beforehand.
    EXPECT_EQ(form->Handle()->focusWidget(), nullptr) << "nothing holds the focus before";
    ShowActive();
    // Activation comes through the event loop, so the focus is waited for and not read at once.
    EXPECT_TRUE(WaitUntil([&] { return form->Button1->Focused(); }, 1000));
    EXPECT_EQ(QApplication::focusWidget(), form->Button1->Handle());
    EXPECT_FALSE(form->Panel1->Focused());
}

// The shown, active window with its button's presses counted.
class MainWindowKeys : public MainWindow {
protected:
    void SetUp() override
    {
        // Replaces the form's own handler: a test can press many times without a fortune being
        // drawn or the window closing on the second press.
        form->Button1->OnClick = [this](TComponent*) { ++presses; };
        ShowActive();
        ASSERT_TRUE(WaitUntil([&] { return form->Button1->Focused(); }, 1000));
    }

    // Sends press and release to the native window, not to a widget, so Qt picks the receiver by
    // focus as it does for real typing. The window must have been shown, since the native handle
    // is null until it has been created.
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(form->Handle()->windowHandle(), key, modifiers);
        QApplication::processEvents();
    }

    int presses = 0;
};

struct KeyCase {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    // The presses expected, 0 or 1. The test also derives from it whether the window is still up:
    // 1 means closed, 0 means visible.
    int presses;
};

class MainWindowButtonKeys : public MainWindowKeys, public testing::WithParamInterface<KeyCase> {};

// With a fortune shown the next press closes the window, so a key that does
// not press must leave it up.
TEST_P(MainWindowButtonKeys, PressTheButtonOrLeaveItFocused)
{
    // Called directly, not through the button, so the fortune is drawn while the count stays 0.
    form->Button1Click(form->Button1);
    // Counts and then forwards to the form, so a key that presses shows both as a count of 1 and
    // as a closed window.
    form->Button1->OnClick = [this](TComponent* sender) {
        ++presses;
        form->Button1Click(sender);
    };
    Key(GetParam().key, GetParam().modifiers);
    EXPECT_EQ(presses, GetParam().presses);
    EXPECT_EQ(form->Handle()->isVisible(), GetParam().presses == 0);
    if (GetParam().presses == 0) {
        EXPECT_TRUE(form->Button1->Focused());
    }
}

// Shift, Ctrl or Alt stops Enter from pressing, but the keypad mark must not, as Qt sets it on the
// keypad's own Enter. Both Tab cases expect the button to keep the focus, although the arrows can
// reach the panel. The names become part of the test names, so they must be unique and hold only
// letters and digits.
INSTANTIATE_TEST_SUITE_P(Keys, MainWindowButtonKeys,
                         testing::Values(KeyCase{"Enter", Qt::Key_Return, Qt::NoModifier, 1},
                                         KeyCase{"KeypadEnter", Qt::Key_Enter, Qt::KeypadModifier, 1},
                                         KeyCase{"Space", Qt::Key_Space, Qt::NoModifier, 1},
                                         KeyCase{"ShiftEnter", Qt::Key_Return, Qt::ShiftModifier, 0},
                                         KeyCase{"CtrlEnter", Qt::Key_Return, Qt::ControlModifier, 0},
                                         KeyCase{"AltEnter", Qt::Key_Return, Qt::AltModifier, 0},
                                         KeyCase{"Escape", Qt::Key_Escape, Qt::NoModifier, 0},
                                         KeyCase{"Tab", Qt::Key_Tab, Qt::NoModifier, 0},
                                         KeyCase{"ShiftTab", Qt::Key_Backtab, Qt::ShiftModifier, 0},
                                         KeyCase{"AltO", Qt::Key_O, Qt::AltModifier, 0},
                                         KeyCase{"Letter", Qt::Key_A, Qt::NoModifier, 0}),
                         [](const testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

// A key held down and let go, as each platform delivers it: the repeats
// press nothing, and the next stroke presses again.
struct HeldKeyCase {
    const char* name;
    Qt::Key key;
    // The events of one stroke: true for a press, with the repeat mark Qt gives it.
    std::vector<std::pair<bool, bool>> stroke;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// struct; failures then print the case's name.
void PrintTo(const HeldKeyCase& c, std::ostream* out) { *out << c.name; }

class MainWindowHeldKeys : public MainWindowKeys, public testing::WithParamInterface<HeldKeyCase> {
protected:
    // Builds the events by hand because a simulated key click cannot carry the repeat mark. The
    // receiver is looked up again for each event, so the stroke follows the focus if it moves.
    void Stroke()
    {
        for (const auto& [press, autoRepeat] : GetParam().stroke) {
            const QString text = GetParam().key == Qt::Key_Space ? QStringLiteral(" ") : QStringLiteral("\r");
            QKeyEvent event(
                press ? QEvent::KeyPress : QEvent::KeyRelease, GetParam().key, Qt::NoModifier, text, autoRepeat);
            QApplication::sendEvent(QApplication::focusWidget(), &event);
            QApplication::processEvents();
        }
    }
};

TEST_P(MainWindowHeldKeys, PressTheButtonOncePerStroke)
{
    Stroke();
    EXPECT_EQ(presses, 1) << "the first stroke";
    Stroke();
    EXPECT_EQ(presses, 2) << "the next stroke, however soon";
}

// Qt marks the repeats on Wayland, where it makes them itself, and on X11
// when it sees the server's repeated release and press together; an X server
// asked for repeats without releases sends presses alone.
const std::vector<std::pair<bool, bool>> kMarkedRepeats
    = {{true, false}, {false, true}, {true, true}, {false, true}, {true, true}, {false, false}};
// Only the last release is unmarked in either list, and only it ends the stroke. Here three
// presses look alike, so the second and third can be told from new strokes only by remembering
// that the key is still down; counting each would give 3 where 1 is expected.
const std::vector<std::pair<bool, bool>> kRepeatsAsPresses
    = {{true, false}, {true, false}, {true, false}, {false, false}};

INSTANTIATE_TEST_SUITE_P(Keys, MainWindowHeldKeys,
                         testing::Values(HeldKeyCase{"EnterMarkedRepeats", Qt::Key_Return, kMarkedRepeats},
                                         HeldKeyCase{"SpaceMarkedRepeats", Qt::Key_Space, kMarkedRepeats},
                                         HeldKeyCase{"EnterRepeatsAsPresses", Qt::Key_Return, kRepeatsAsPresses},
                                         HeldKeyCase{"SpaceRepeatsAsPresses", Qt::Key_Space, kRepeatsAsPresses}),
                         [](const testing::TestParamInfo<HeldKeyCase>& info) { return std::string(info.param.name); });

// A key let go while the focus was elsewhere does not stay held.
TEST_F(MainWindowKeys, AKeyLetGoElsewherePressesAgainOnItsNextStroke)
{
    // A press without its release: the button has seen Return go down and never sees it come up.
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(form->Button1->Handle(), &down);
    ASSERT_EQ(presses, 1);
    Key(Qt::Key_Down);
    ASSERT_TRUE(form->Panel1->Focused());
    Key(Qt::Key_Down);
    ASSERT_TRUE(form->Button1->Focused());
    // If the button still took Return for held, this stroke would pass for a repeat and the count
    // would stay at 1.
    Key(Qt::Key_Return);
    EXPECT_EQ(presses, 2);
}

struct ArrowCase {
    const char* name;
    Qt::Key key;
};

// Each arrow is tried both ways: the button and the panel are the two stops, so the same key that
// leaves the button also returns to it.
class MainWindowArrowKeys : public MainWindowKeys, public testing::WithParamInterface<ArrowCase> {};

TEST_P(MainWindowArrowKeys, MoveTheFocusToThePanelWhereEnterAndSpaceDoNothing)
{
    Key(GetParam().key);
    ASSERT_TRUE(form->Panel1->Focused());
    Key(Qt::Key_Return);
    Key(Qt::Key_Space);
    // Enter and Space act on the focused control alone; the button is not pressed from the panel
    // as a default button would be.
    EXPECT_EQ(presses, 0);
    EXPECT_TRUE(form->Panel1->Focused());

    Key(GetParam().key);
    EXPECT_TRUE(form->Button1->Focused()) << "another arrow comes back";
    Key(Qt::Key_Space);
    EXPECT_EQ(presses, 1);
}

INSTANTIATE_TEST_SUITE_P(Arrows, MainWindowArrowKeys,
                         testing::Values(ArrowCase{"Left", Qt::Key_Left}, ArrowCase{"Right", Qt::Key_Right},
                                         ArrowCase{"Up", Qt::Key_Up}, ArrowCase{"Down", Qt::Key_Down}),
                         [](const testing::TestParamInfo<ArrowCase>& info) { return std::string(info.param.name); });

TEST_F(MainWindowKeys, TabBringsTheFocusBackFromThePanel)
{
    Key(Qt::Key_Down);
    ASSERT_TRUE(form->Panel1->Focused());
    Key(Qt::Key_Tab);
    EXPECT_TRUE(form->Button1->Focused());
}

// The clock is read at the press, not when the window was built.
TEST_F(MainWindowKeys, APressThroughTheKeyboardShowsTheFortuneOfItsSecond)
{
    form->Button1->OnClick = [this](TComponent* sender) { form->Button1Click(sender); };
    ASSERT_EQ(clockSeconds, 1700000000u) << "a second that draws fortune 2";
    // Moved on after the form was built: a time kept from then would still give fortune 2, while
    // this second gives fortune 8.
    clockSeconds = 1700000010;
    Key(Qt::Key_Space);
    EXPECT_EQ(form->Button1->Caption(), "閉じる");
    EXPECT_EQ(form->Panel1->Color(), clYellow);
    EXPECT_EQ(VisiblePicture(), form->Image8);
    EXPECT_EQ(form->label->Caption(), fortune::FortuneOfNumber(8).text);
}

// A fortune whose credit line is wider than the window brings up the scroll
// bars; the keys move the focus or press the button, never the contents.
class MainWindowScrolled : public MainWindowKeys {
protected:
    void SetUp() override
    {
        // Comes first, as the bars appear only in a shown window and the keys need the button
        // focused.
        MainWindowKeys::SetUp();
        clockSeconds = 1700000006; // fortune 1
        // Called directly so that the count is still 0 when the keys are sent. The label starts at
        // 16 and fortune 1's widest line is 320 pixels, so it reaches 336 in a client area 300
        // wide. The horizontal bar then takes height from the 331 pixels, of which the controls
        // need 329, and so brings up the vertical one.
        form->Button1Click(form->Button1);
        ASSERT_EQ(VisiblePicture(), form->Image1);
        scrollArea = form->Handle()->findChild<QScrollArea*>();
        ASSERT_NE(scrollArea, nullptr);
        ASSERT_TRUE(WaitUntil(
            [&] {
                return scrollArea->horizontalScrollBar()->isVisible() && scrollArea->verticalScrollBar()->isVisible();
            },
            1000));
        // Half-way along both bars, where any scrolling key would move them.
        for (QScrollBar* bar : {scrollArea->horizontalScrollBar(), scrollArea->verticalScrollBar()}) {
            // With a maximum of 2 the middle is 1, leaving a step either way; with 1 it would be
            // 0, and a key scrolling back to the start would go unnoticed.
            ASSERT_GE(bar->maximum(), 2);
            bar->setValue(bar->maximum() / 2);
        }
        ASSERT_TRUE(form->Button1->Focused());
    }

    // Where the top left corner of the contents lies in the window; it moves left and up as the
    // bars advance, so it shows a scroll independently of the bars' values.
    QPoint ContentsAt() const { return form->ClientWidget()->mapTo(form->Handle(), QPoint(0, 0)); }

    QScrollArea* scrollArea = nullptr;
};

struct ScrollKeyCase {
    const char* name;
    // Sent in order, so a case can first move the focus and then try a key on the panel. A focus
    // move must not scroll either, even to bring the newly focused control into view.
    std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys;
};

class MainWindowScrollKeys : public MainWindowScrolled, public testing::WithParamInterface<ScrollKeyCase> {};

TEST_P(MainWindowScrollKeys, MoveNothing)
{
    const QPoint before = ContentsAt();
    const int across = scrollArea->horizontalScrollBar()->value();
    const int down = scrollArea->verticalScrollBar()->value();
    for (const auto& [key, modifiers] : GetParam().keys)
        Key(key, modifiers);
    EXPECT_EQ(ContentsAt(), before);
    EXPECT_EQ(scrollArea->horizontalScrollBar()->value(), across);
    EXPECT_EQ(scrollArea->verticalScrollBar()->value(), down);
    EXPECT_EQ(presses, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, MainWindowScrollKeys,
    testing::Values(
        ScrollKeyCase{"PageDown", {{Qt::Key_PageDown, Qt::NoModifier}}},
        ScrollKeyCase{"PageUp", {{Qt::Key_PageUp, Qt::NoModifier}}},
        ScrollKeyCase{"Home", {{Qt::Key_Home, Qt::NoModifier}}}, ScrollKeyCase{"End", {{Qt::Key_End, Qt::NoModifier}}},
        ScrollKeyCase{"CtrlHome", {{Qt::Key_Home, Qt::ControlModifier}}},
        ScrollKeyCase{"CtrlEnd", {{Qt::Key_End, Qt::ControlModifier}}},
        ScrollKeyCase{"Tab", {{Qt::Key_Tab, Qt::NoModifier}}},
        ScrollKeyCase{"ArrowsThereAndBack", {{Qt::Key_Down, Qt::NoModifier}, {Qt::Key_Right, Qt::NoModifier}}},
        ScrollKeyCase{"PageDownOnThePanel", {{Qt::Key_Down, Qt::NoModifier}, {Qt::Key_PageDown, Qt::NoModifier}}}),
    [](const testing::TestParamInfo<ScrollKeyCase>& info) { return std::string(info.param.name); });

TEST_F(MainWindowScrolled, TheWheelStillScrolls)
{
    QScrollBar* down = scrollArea->verticalScrollBar();
    // The fixture left the bar half-way; from 0 a wheel turned down can only raise the value.
    down->setValue(0);
    // Qt hands a wheel on from the control under the pointer to its parents only
    // when it comes from the window system, so it goes where those would take
    // it: the scrolling frame's viewport.
    QWidget* viewport = scrollArea->viewport();
    const QPoint at(150, 260);
    // The empty point is the pixel delta, so the scroll comes from the angle delta: -120 is one
    // notch of a usual wheel, turned towards the user, which scrolls down.
    QWheelEvent wheel(at,
                      viewport->mapToGlobal(at),
                      QPoint(),
                      QPoint(0, -120),
                      Qt::NoButton,
                      Qt::NoModifier,
                      Qt::NoScrollPhase,
                      false);
    QApplication::sendEvent(viewport, &wheel);
    EXPECT_GT(down->value(), 0);
}

} // namespace

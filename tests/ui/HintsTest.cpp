/*
 * Moves a simulated pointer over the main window and checks when its hints appear, where, how they
 * look and what takes them away. MainWindowHints opens the window with the pointer away from the
 * hint controls, and its helpers read the hint window reached through the global Application.
 * Timed tests create a HintEventTimes before the move or key they measure from, since delays are
 * taken from recorded events and not from when a wait returned. Tests that expect no hint sit out
 * a full pause before they say so.
 */
#include "tests/ui/MainWindow.h"
#include "tests/vcl/HintEventTimes.h"

#include "fortune/FortuneTable.h"

#include "vcl/Application.h"
#include "vcl/Hints.h"
#include "vcl/qt/HintWindow.h"

#include <QAccessible>
#include <QApplication>
#include <QCursor>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>

#include <functional>
#include <string>

namespace {

using namespace vcl;
using fortune::TFortuneControl;
using test_support::HintEventTimes;
using test_support::MainWindow;
using test_support::WaitUntil;

const char* const kTagline = "楽しい、楽しい、ルナパだよ～";

class MainWindowHints : public MainWindow {
protected:
    void SetUp() override
    {
        ShowActive();
        // The pointer starts on the window, clear of every hint control.
        QTest::mouseMove(form->ClientWidget(), QPoint(2, 320));
    }

    // The cast holds only while the hint window behind Application is the Qt one, and Window()
    // must not be null here.
    static const vcl::qt::HintWindow& HintWindow()
    {
        return static_cast<const vcl::qt::HintWindow&>(*Application->Hints().Window());
    }
    static bool HintShowing() { return HintWindow().isVisible(); }

    // The default point is the picture's middle in panel coordinates: the picture starts at (5, 5)
    // and measures 280 by 200, which gives 5 + 140 and 5 + 100.
    void PointAtPicture(QPoint point = QPoint(145, 105)) { QTest::mouseMove(form->Panel1->Handle(), point); }

    // Long enough for a hint to have come if one were coming: past the pause of any hint
    // that the pointer or a key started before it, however late the machine runs.
    static void WaitPastThePause()
    {
        ASSERT_TRUE(test_support::WaitOutPause(Application->HintPause)) << "the pause never ended";
    }

    // That where the pointer rests a hint would have shown in that wait, were there one: the
    // form given a hint and shown hints, which every control there without its own shows.
    void ExpectTheSameWaitToShowAHintAt(QWidget* widget, QPoint point)
    {
        // Call this last in a test, as the form keeps this hint and goes on showing it.
        form->SetHint("the form's hint");
        form->SetShowHint(true);
        // Nudged, as a hand rests, for the hints to look again at what lies under it.
        QTest::mouseMove(widget, point + QPoint(1, 1));
        WaitPastThePause();
        EXPECT_TRUE(HintShowing()) << "no hint would have shown there";
        EXPECT_EQ(HintWindow().Text(), QStringLiteral("the form's hint"));
    }

    void ShowTagline()
    {
        PointAtPicture();
        ASSERT_TRUE(WaitUntil(HintShowing, 3000));
        ASSERT_EQ(HintWindow().Text(), QString::fromUtf8(kTagline));
    }
};

TEST_F(MainWindowHints, TheTitleShowsItsTaglineAfterThePauseForAWhileAndOnlyOnce)
{
    HintEventTimes times(HintWindow());
    PointAtPicture();
    ASSERT_TRUE(WaitUntil(HintShowing, 3000));
    ASSERT_FALSE(times.moves.empty());
    ASSERT_FALSE(times.shown.empty());
    // Only a lower bound is checked, because a busy machine can show the hint late but must not
    // show it early.
    EXPECT_GE(times.shown.front() - times.moves.front(), Application->HintPause);
    EXPECT_EQ(HintWindow().Text(), QString::fromUtf8(kTagline));
    EXPECT_GT(HintWindow().geometry().top(), QCursor::pos().y()) << "below the pointer";

    ASSERT_TRUE(WaitUntil([] { return !HintShowing(); }, 5000));
    ASSERT_FALSE(times.hidden.empty());
    EXPECT_GE(times.hidden.back() - times.shown.front(), Application->HintHidePause);

    // Resting on, or moving within, the same picture brings it back no more.
    PointAtPicture(QPoint(150, 110));
    WaitPastThePause();
    EXPECT_FALSE(HintShowing());
}

TEST_F(MainWindowHints, TheHintShowsBelowWhereThePointerRestsNotWhereItCameIn)
{
    QWidget* panel = form->Panel1->Handle();
    const QPoint middle(145, 105);
    // From the band onto the title's left edge, then across to its middle as
    // a hand moves, well inside a pause long enough for a loaded machine.
    const test_support::SavedHintPauses savedPauses;
    // The pause belongs to the shared Application and not to the form, so savedPauses is made
    // before it is changed.
    Application->HintPause = 3000;
    QTest::mouseMove(panel, QPoint(2, middle.y()));
    HintEventTimes times(HintWindow());
    // Fourteen moves, at x = 6, 16 and so on to 136, spaced about 10 ms apart, take some 140 ms of
    // the 3000 ms pause, so the hint should not come up on the way.
    for (int x = 6; x < middle.x(); x += 10) {
        QTest::mouseMove(panel, QPoint(x, middle.y()));
        QTest::qWait(10);
    }
    QTest::mouseMove(panel, middle);
    ASSERT_TRUE(WaitUntil(HintShowing, Application->HintPause + 10000));
    ASSERT_EQ(HintWindow().Text(), QString::fromUtf8(kTagline));
    ASSERT_FALSE(times.shown.empty());
    // If the hint had come up during the crossing, the position checks below would measure it
    // against the wrong point.
    ASSERT_LT(times.moves.back(), times.shown.front()) << "the pointer came to rest before the hint showed";

    const QPoint pointer = panel->mapToGlobal(middle);
    const QRect hint = HintWindow().geometry();
    // The pointer came in at x = 2 and rests at x = 145, so a hint placed where it entered would
    // fail here.
    EXPECT_EQ(hint.left(), pointer.x());
    EXPECT_GT(hint.top(), pointer.y());
    EXPECT_LE(hint.top(), pointer.y() + 32) << "just below the pointer";
}

TEST_F(MainWindowHints, TheHintIsPaintedInTheTooltipColours)
{
    ShowTagline();
    // The hint window as a top-level widget, to paint it.
    QWidget* window = nullptr;
    // HintWindow() gives a const reference and grab() is not const, so the widget is looked up
    // among Qt's own pointers.
    for (QWidget* topLevel : QApplication::topLevelWidgets())
        if (topLevel == &HintWindow())
            window = topLevel;
    ASSERT_NE(window, nullptr);
    // In RGB32 each pixel reads back opaque, as QColor::rgb() does, so the values compare
    // directly.
    const QImage hint = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_GT(hint.width(), 20);
    const QRgb background = ColorToQColor(clInfoBk, HintWindow().palette()).rgb();
    const QRgb text = ColorToQColor(clInfoText, HintWindow().palette()).rgb();
    // With equal colours the edge and ink checks could not tell text from background.
    ASSERT_NE(background, text);
    EXPECT_EQ(hint.pixel(1, 1), background);
    EXPECT_EQ(hint.pixel(0, 0), text) << "the edge";
    int inkPixels = 0;
    // Skips three pixels on each side so that the edge is not counted as text. Pixels blended by
    // smoothing count too, as anything but the background does.
    for (int x = 3; x < hint.width() - 3; ++x)
        for (int y = 3; y < hint.height() - 3; ++y)
            inkPixels += hint.pixel(x, y) != background;
    EXPECT_GT(inkPixels, 100) << "the text";
}

// To a screen reader the hint is a tool tip named by its text, shown while the
// hint shows and hidden when it goes.
TEST_F(MainWindowHints, TheHintIsAToolTipNamedByItsTextWhileItShows)
{
    ShowTagline();
    QAccessibleInterface* tip = QAccessible::queryAccessibleInterface(const_cast<vcl::qt::HintWindow*>(&HintWindow()));
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->role(), QAccessible::ToolTip);
    EXPECT_EQ(tip->text(QAccessible::Name).toStdString(), kTagline);
    EXPECT_FALSE(tip->state().invisible);

    QTest::keyClick(form->Handle()->windowHandle(), Qt::Key_Escape);
    ASSERT_FALSE(HintShowing());
    EXPECT_TRUE(tip->state().invisible);
}

// What takes a shown hint away; it does not come back while the pointer rests.
struct TakingAway {
    const char* name;
    std::function<void(TForm1&, QWidget& otherWindow)> act;
};

class MainWindowHintTakenAway : public MainWindowHints, public testing::WithParamInterface<TakingAway> {
protected:
    // Belongs to the fixture so that, once a case has shown it, it stays open through the wait
    // that follows act.
    QWidget otherWindow;
};

TEST_P(MainWindowHintTakenAway, AtOnceAndForGood)
{
    ShowTagline();
    GetParam().act(*form, otherWindow);
    EXPECT_FALSE(HintShowing());
    WaitPastThePause();
    EXPECT_FALSE(HintShowing());
}

INSTANTIATE_TEST_SUITE_P(
    By, MainWindowHintTakenAway,
    testing::Values(
        TakingAway{"AKey", [](TForm1& f, QWidget&) { QTest::keyClick(f.Handle()->windowHandle(), Qt::Key_Escape); }},
        TakingAway{"AMouseButton",
                   [](TForm1& f, QWidget&) {
                       QTest::mouseClick(f.Panel1->Handle(), Qt::LeftButton, Qt::NoModifier, QPoint(145, 105));
                   }},
        TakingAway{"TheWheel",
                   [](TForm1& f, QWidget&) {
                       // The wheel event is built by hand: 120 is one notch of a common wheel,
                       // turned away from the user, and the pointer stays at the same spot.
                       QWidget* panel = f.Panel1->Handle();
                       const QPoint at(145, 105);
                       QWheelEvent wheel(at,
                                         panel->mapToGlobal(at),
                                         QPoint(),
                                         QPoint(0, 120),
                                         Qt::NoButton,
                                         Qt::NoModifier,
                                         Qt::NoScrollPhase,
                                         false);
                       QApplication::sendEvent(panel, &wheel);
                   }},
        TakingAway{"AnotherWindowBecomingActive",
                   [](TForm1&, QWidget& other) {
                       other.setGeometry(0, 0, 50, 50);
                       other.show();
                       other.activateWindow();
                       // Activation arrives later through the event loop, and the hint is checked
                       // as soon as act returns.
                       ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
                   }},
        TakingAway{"LeavingTheWindow", [](TForm1& f, QWidget&) { QTest::mouseMove(f.Handle(), QPoint(-20, -20)); }}),
    [](const testing::TestParamInfo<TakingAway>& info) { return std::string(info.param.name); });

class MainWindowPressHints : public MainWindowHints,
                             public testing::WithParamInterface<test_support::DrawnFortuneCase> {};

TEST_P(MainWindowPressHints, APressTakesTheTaglineAwayAndThePictureShowsItsOwnHint)
{
    clockSeconds = GetParam().clockSeconds;
    ShowTagline();
    // Starts true so that the test fails if the click handler never runs.
    bool hintShowingAtThePress = true;
    // Takes the place of the form's handler to note the hint's state before the press changes the
    // picture, then calls the real one.
    form->Button1->OnClick = [&](TComponent* sender) {
        hintShowingAtThePress = HintShowing();
        form->Button1Click(sender);
    };
    // Made after the tagline came up, so its first shown entry belongs to the new picture's hint.
    HintEventTimes times(HintWindow());
    QTest::keyClick(form->Handle()->windowHandle(), Qt::Key_Space);
    EXPECT_FALSE(hintShowingAtThePress);

    const fortune::TFortune& drawn = fortune::FortuneOfNumber(GetParam().number);
    ASSERT_EQ(VisiblePicture(), form->FindComponent(std::string(fortune::ControlName(drawn.picture))));
    if (drawn.hint.empty()) {
        WaitPastThePause();
        EXPECT_FALSE(HintShowing());
        return;
    }
    ASSERT_TRUE(WaitUntil(HintShowing, 3000));
    ASSERT_FALSE(times.keys.empty());
    ASSERT_FALSE(times.shown.empty());
    EXPECT_GE(times.shown.front() - times.keys.front(), Application->HintPause);
    EXPECT_EQ(HintWindow().Text().toStdString(), drawn.hint);
}

INSTANTIATE_TEST_SUITE_P(Fortunes, MainWindowPressHints, testing::ValuesIn(test_support::kPressedFortunes),
                         test_support::DrawnFortuneName);

// Uses the plain MainWindow fixture because MainWindowHints would open the window and move the
// pointer away first.
TEST_F(MainWindow, APointerRestingWhereTheWindowOpensGetsTheTaglineOnceItMoves)
{
    {
        // Where the title picture will be, on a window like it.
        auto before = MakeForm();
        // This form only serves to find the screen position. It is gone at the end of the block,
        // while the pointer stays put.
        before->Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(before->Handle()));
        QTest::mouseMove(before->Panel1->Handle(), QPoint(145, 105));
    }
    ShowActive();
    HintEventTimes times(*Application->Hints().Window());
    QTest::mouseMove(form->Panel1->Handle(), QPoint(150, 110));
    ASSERT_TRUE(WaitUntil([] { return Application->Hints().Window()->isVisible(); }, 3000));
    ASSERT_FALSE(times.moves.empty());
    ASSERT_FALSE(times.shown.empty());
    EXPECT_GE(times.shown.front() - times.moves.front(), Application->HintPause);
    EXPECT_EQ(static_cast<const vcl::qt::HintWindow*>(Application->Hints().Window())->Text(),
              QString::fromUtf8(kTagline));
}

// Places that show no hint, with what the window looks like there.
struct QuietPlace {
    const char* name;
    // A function, because the cases are listed before there is a form to point into.
    std::function<QWidget*(TForm1&)> widget;
    QPoint point;
    std::function<void(TForm1&)> prepare;
};

class MainWindowQuietPlaces : public MainWindowHints, public testing::WithParamInterface<QuietPlace> {};

TEST_P(MainWindowQuietPlaces, ShowNoHint)
{
    // Cases given {} have an empty function, and calling one would throw std::bad_function_call.
    if (GetParam().prepare)
        GetParam().prepare(*form);
    QTest::mouseMove(GetParam().widget(*form), GetParam().point);
    WaitPastThePause();
    EXPECT_FALSE(HintShowing());
    ExpectTheSameWaitToShowAHintAt(GetParam().widget(*form), GetParam().point);
}

INSTANTIATE_TEST_SUITE_P(
    Places, MainWindowQuietPlaces,
    testing::Values(QuietPlace{"Image8",
                               [](TForm1& f) { return f.Panel1->Handle(); },
                               {145, 105},
                               [](TForm1& f) {
                                   // Image8 takes the title's place, so the same point now lies on
                                   // a picture that is expected to show no hint.
                                   f.SetControlVisible(TFortuneControl::title, false);
                                   f.SetControlVisible(TFortuneControl::Image8, true);
                               }},
                    QuietPlace{"TheBand", [](TForm1& f) { return f.Panel1->Handle(); }, {2, 100}, {}},
                    QuietPlace{"TheLabel", [](TForm1& f) { return f.ClientWidget(); }, {17, 235}, {}},
                    QuietPlace{"InsideTheFrame", [](TForm1& f) { return f.ClientWidget(); }, {150, 260}, {}},
                    QuietPlace{"TheButton", [](TForm1& f) { return f.Button1->Handle(); }, {47, 12}, {}}),
    [](const testing::TestParamInfo<QuietPlace>& info) { return std::string(info.param.name); });

} // namespace

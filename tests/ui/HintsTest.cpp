#include "tests/ui/MainWindow.h"

#include "vcl/Application.h"
#include "vcl/Hints.h"

#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>

#include <functional>
#include <string>

namespace {

using namespace vcl;
using fortune::TFortuneControl;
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

    static const THintWindow& HintWindow() { return *Application->Hints().Window(); }
    static bool HintShowing() { return HintWindow().isVisible(); }

    void PointAtPicture(QPoint point = QPoint(145, 105)) { QTest::mouseMove(form->Panel1->Handle(), point); }

    // Long enough for a hint to have come if one were coming.
    static void WaitPastThePause() { QTest::qWait(Application->HintPause + 300); }

    void ShowTagline()
    {
        PointAtPicture();
        ASSERT_TRUE(WaitUntil(HintShowing, 3000));
        ASSERT_EQ(HintWindow().Text(), QString::fromUtf8(kTagline));
    }
};

TEST_F(MainWindowHints, TheTitleShowsItsTaglineAfterThePauseForAWhileAndOnlyOnce)
{
    QElapsedTimer clock;
    clock.start();
    PointAtPicture();
    ASSERT_TRUE(WaitUntil(HintShowing, 3000));
    const qint64 shownAt = clock.elapsed();
    EXPECT_GE(shownAt, 500);
    EXPECT_EQ(HintWindow().Text(), QString::fromUtf8(kTagline));
    EXPECT_GT(HintWindow().geometry().top(), QCursor::pos().y()) << "below the pointer";

    ASSERT_TRUE(WaitUntil([] { return !HintShowing(); }, 5000));
    EXPECT_GE(clock.elapsed(), 500 + 2500);
    EXPECT_GE(clock.elapsed() - shownAt, 2500 - 50);

    // Resting on, or moving within, the same picture brings it back no more.
    PointAtPicture(QPoint(150, 110));
    WaitPastThePause();
    EXPECT_FALSE(HintShowing());
}

TEST_F(MainWindowHints, TheHintIsPaintedInTheTooltipColours)
{
    ShowTagline();
    // The hint window as a top-level widget, to paint it.
    QWidget* window = nullptr;
    for (QWidget* topLevel : QApplication::topLevelWidgets())
        if (topLevel == &HintWindow())
            window = topLevel;
    ASSERT_NE(window, nullptr);
    const QImage hint = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_GT(hint.width(), 20);
    const QRgb background = ColorToQColor(clInfoBk, HintWindow().palette()).rgb();
    const QRgb text = ColorToQColor(clInfoText, HintWindow().palette()).rgb();
    ASSERT_NE(background, text);
    EXPECT_EQ(hint.pixel(1, 1), background);
    EXPECT_EQ(hint.pixel(0, 0), text) << "the edge";
    int inkPixels = 0;
    for (int x = 3; x < hint.width() - 3; ++x)
        for (int y = 3; y < hint.height() - 3; ++y)
            inkPixels += hint.pixel(x, y) != background;
    EXPECT_GT(inkPixels, 100) << "the text";
}

TEST_F(MainWindowHints, AKeyTakesTheHintAwayForGood)
{
    ShowTagline();
    QTest::keyClick(form->Handle()->windowHandle(), Qt::Key_Escape);
    EXPECT_FALSE(HintShowing());
    WaitPastThePause();
    EXPECT_FALSE(HintShowing());
}

TEST_F(MainWindowHints, AMouseButtonTakesTheHintAway)
{
    ShowTagline();
    QTest::mouseClick(form->Panel1->Handle(), Qt::LeftButton, Qt::NoModifier, QPoint(145, 105));
    EXPECT_FALSE(HintShowing());
}

TEST_F(MainWindowHints, TheWheelTakesTheHintAway)
{
    ShowTagline();
    QWidget* panel = form->Panel1->Handle();
    const QPoint at(145, 105);
    QWheelEvent wheel(at, panel->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(panel, &wheel);
    EXPECT_FALSE(HintShowing());
}

TEST_F(MainWindowHints, AnotherWindowBecomingActiveTakesTheHintAway)
{
    ShowTagline();
    QWidget other;
    other.setGeometry(0, 0, 50, 50);
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    EXPECT_FALSE(HintShowing());
}

TEST_F(MainWindowHints, LeavingTheWindowTakesTheHintAway)
{
    ShowTagline();
    QTest::mouseMove(form->Handle(), QPoint(-20, -20));
    EXPECT_FALSE(HintShowing());
}

TEST_F(MainWindowHints, APressTakesTheTaglineAwayAndThePictureShowsItsOwnHint)
{
    ShowTagline();
    bool hintShowingAtThePress = true;
    form->Button1->OnClick = [&](TComponent* sender) {
        hintShowingAtThePress = HintShowing();
        form->Button1Click(sender);
    };
    QElapsedTimer clock;
    clock.start();
    QTest::keyClick(form->Handle()->windowHandle(), Qt::Key_Space);
    EXPECT_FALSE(hintShowingAtThePress);

    TImage* picture = VisiblePicture();
    ASSERT_NE(picture, nullptr);
    ASSERT_NE(picture, form->title);
    if (picture == form->Image8) {
        WaitPastThePause();
        EXPECT_FALSE(HintShowing());
        return;
    }
    ASSERT_TRUE(WaitUntil(HintShowing, 3000));
    EXPECT_GE(clock.elapsed(), 500);
    EXPECT_EQ(HintWindow().Text().toStdString(), picture->Hint());
}

TEST_F(MainWindow, APointerRestingWhereTheWindowOpensGetsTheTaglineOnceItMoves)
{
    {
        // Where the title picture will be, on a window like it.
        auto before = MakeForm();
        before->Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(before->Handle()));
        QTest::mouseMove(before->Panel1->Handle(), QPoint(145, 105));
    }
    ShowActive();
    QTest::mouseMove(form->Panel1->Handle(), QPoint(150, 110));
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(WaitUntil([] { return Application->Hints().Window()->isVisible(); }, 3000));
    EXPECT_GE(clock.elapsed(), 400);
    EXPECT_EQ(Application->Hints().Window()->Text(), QString::fromUtf8(kTagline));
}

// Places that show no hint, with what the window looks like there.
struct QuietPlace {
    const char* name;
    std::function<QWidget*(TForm1&)> widget;
    QPoint point;
    std::function<void(TForm1&)> prepare;
};

class MainWindowQuietPlaces : public MainWindowHints, public testing::WithParamInterface<QuietPlace> {};

TEST_P(MainWindowQuietPlaces, ShowNoHint)
{
    if (GetParam().prepare)
        GetParam().prepare(*form);
    QTest::mouseMove(GetParam().widget(*form), GetParam().point);
    WaitPastThePause();
    EXPECT_FALSE(HintShowing());
}

INSTANTIATE_TEST_SUITE_P(
    Places, MainWindowQuietPlaces,
    testing::Values(
        QuietPlace{"Image8", [](TForm1& f) { return f.Panel1->Handle(); }, {145, 105},
                   [](TForm1& f) {
                       f.SetControlVisible(TFortuneControl::title, false);
                       f.SetControlVisible(TFortuneControl::Image8, true);
                   }},
        QuietPlace{"TheBand", [](TForm1& f) { return f.Panel1->Handle(); }, {2, 100}, {}},
        QuietPlace{"TheLabel", [](TForm1& f) { return f.ClientWidget(); }, {17, 235}, {}},
        QuietPlace{"InsideTheFrame", [](TForm1& f) { return f.ClientWidget(); }, {150, 260}, {}},
        QuietPlace{"TheButton", [](TForm1& f) { return f.Button1->Handle(); }, {47, 12}, {}}),
    [](const testing::TestParamInfo<QuietPlace>& info) { return std::string(info.param.name); });

} // namespace

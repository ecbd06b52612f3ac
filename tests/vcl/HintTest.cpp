#include "tests/vcl/HintEventTimes.h"
#include "tests/vcl/TestSupport.h"

#include "vcl/Application.h"
#include "vcl/Form.h"
#include "vcl/Hints.h"
#include "vcl/Image.h"
#include "vcl/Label.h"
#include "vcl/Panel.h"
#include "vcl/qt/HintWindow.h"

#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace vcl;
using test_support::WaitUntil;

// A form with a panel holding two pictures side by side, each with a hint of
// its own, and a third picture, without ShowHint, over part of the right one.
class HintTest : public testing::Test {
protected:
    TForm form{nullptr};
    TPanel* panel = Place<TPanel>(form, QRect(10, 10, 240, 100));
    TImage* left = Place<TImage>(*panel, QRect(0, 0, 100, 100));
    TImage* right = Place<TImage>(*panel, QRect(100, 0, 100, 100));
    TImage* cover = Place<TImage>(*panel, QRect(150, 50, 50, 50));
    TLabel* label = Place<TLabel>(form, QRect(10, 150, 100, 20));

    void SetUp() override
    {
        form.SetClientSize(300, 200);
        panel->SetHint("panel hint");
        left->SetHint("left|the long text");
        left->SetShowHint(true);
        right->SetShowHint(true);
        cover->SetShowHint(false);
    }

    template <class T>
    T* Place(TWinControl& parent, QRect bounds)
    {
        T* control = Create<T>(&form);
        control->SetBounds(bounds.x(), bounds.y(), bounds.width(), bounds.height());
        control->SetParent(&parent);
        return control;
    }

    TControl* HintControlAtPanel(QPoint point) { return THintManager::HintControlAt(panel->Handle(), point); }

    static const vcl::qt::HintWindow& HintWindow()
    {
        return static_cast<const vcl::qt::HintWindow&>(*Application->Hints().Window());
    }
    static bool Showing(const char* text)
    {
        return HintWindow().isVisible() && HintWindow().Text() == QString::fromUtf8(text);
    }
};

TEST_F(HintTest, TheTextIsTheOwnOrNearestParentsHintCutBeforeTheBar)
{
    EXPECT_EQ(THintManager::HintTextOf(*left), "left");
    EXPECT_EQ(THintManager::HintTextOf(*right), "panel hint");
    EXPECT_EQ(THintManager::HintTextOf(form), "");
    right->SetHint("|after the bar only");
    EXPECT_EQ(THintManager::HintTextOf(*right), "");
}

TEST_F(HintTest, TheHintControlIsTheTopmostControlOrItsNearestParentShowingHints)
{
    EXPECT_EQ(HintControlAtPanel(QPoint(50, 50)), left);
    EXPECT_EQ(HintControlAtPanel(QPoint(120, 20)), right);
    // The cover lies over the right picture and shows no hint; its parents do not either.
    EXPECT_EQ(HintControlAtPanel(QPoint(170, 70)), nullptr);
    EXPECT_EQ(HintControlAtPanel(QPoint(220, 50)), nullptr);
    form.SetShowHint(true);
    EXPECT_EQ(HintControlAtPanel(QPoint(220, 50)), panel);
    EXPECT_EQ(THintManager::HintControlAt(form.ClientWidget(), QPoint(20, 155)), label);
    cover->SetVisible(false);
    EXPECT_EQ(HintControlAtPanel(QPoint(170, 70)), right);
}

TEST_F(HintTest, ShowsAfterThePauseAndTheNextHintAtOnce)
{
    // A pause long enough that a loaded machine still shows the next hint in less than half of
    // it, and a hint that stays until the pointer moves on.
    const test_support::SavedHintPauses savedPauses;
    Application->HintPause = 2000;
    Application->HintShortPause = 0;
    Application->HintHidePause = 600000;
    const int deadline = Application->HintPause + 10000;
    form.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.Handle()));
    test_support::HintEventTimes times(HintWindow());
    // From the move that brought the pointer onto a control to the hint's showing.
    const auto pause = [&] { return times.shown.back() - times.moves.back(); };

    QTest::mouseMove(panel->Handle(), QPoint(50, 50));
    ASSERT_TRUE(WaitUntil([] { return Showing("left"); }, deadline));
    ASSERT_FALSE(times.moves.empty());
    ASSERT_FALSE(times.shown.empty());
    EXPECT_GE(pause(), Application->HintPause);

    // Straight from a shown hint to the next hint control: no pause.
    right->SetHint("right");
    QTest::mouseMove(panel->Handle(), QPoint(120, 20));
    ASSERT_TRUE(WaitUntil([] { return Showing("right"); }, deadline));
    EXPECT_LT(pause(), Application->HintPause / 2);

    // Off every hint control the hint goes, and the next one waits again.
    QTest::mouseMove(panel->Handle(), QPoint(220, 50));
    EXPECT_FALSE(HintWindow().isVisible());
    QTest::mouseMove(panel->Handle(), QPoint(50, 50));
    ASSERT_TRUE(WaitUntil([] { return Showing("left"); }, deadline));
    EXPECT_GE(pause(), Application->HintPause);
}

TEST_F(HintTest, AnEmptyTextShowsNothing)
{
    form.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.Handle()));
    // The same place and the same wait show the parent's hint while it has one.
    QTest::mouseMove(panel->Handle(), QPoint(120, 20));
    ASSERT_TRUE(test_support::WaitOutPause(Application->HintPause));
    ASSERT_TRUE(Showing("panel hint")) << "no hint where the parent has one";

    // Off every hint control, so that the next one waits the whole pause again.
    QTest::mouseMove(panel->Handle(), QPoint(220, 50));
    ASSERT_FALSE(HintWindow().isVisible());
    panel->SetHint("");
    QTest::mouseMove(panel->Handle(), QPoint(120, 20));
    ASSERT_TRUE(test_support::WaitOutPause(Application->HintPause));
    EXPECT_FALSE(HintWindow().isVisible());
}

} // namespace

#include "tests/ui/MainWindow.h"

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <string>

namespace {

using namespace vcl;
using test_support::MainWindow;
using test_support::WaitUntil;

// The shown, active window with its button's presses counted.
class MainWindowKeys : public MainWindow {
protected:
    void SetUp() override
    {
        form->Button1->OnClick = [this](TComponent*) { ++presses; };
        ShowActive();
        ASSERT_TRUE(WaitUntil([&] { return form->Button1->Focused(); }, 1000));
    }

    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(form->Handle()->windowHandle(), key, modifiers);
        QApplication::processEvents();
    }

    int presses = 0;
};

TEST_F(MainWindowKeys, TheButtonTakesTheFocusWhenTheWindowBecomesActive)
{
    EXPECT_EQ(QApplication::focusWidget(), form->Button1->Handle());
    EXPECT_FALSE(form->Panel1->Focused());
}

struct KeyCase {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int presses;
};

class MainWindowButtonKeys : public MainWindowKeys, public testing::WithParamInterface<KeyCase> {};

TEST_P(MainWindowButtonKeys, PressTheButtonOrLeaveItFocused)
{
    Key(GetParam().key, GetParam().modifiers);
    EXPECT_EQ(presses, GetParam().presses);
    EXPECT_TRUE(form->Button1->Focused());
    EXPECT_TRUE(form->Handle()->isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Keys, MainWindowButtonKeys,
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

struct ArrowCase {
    const char* name;
    Qt::Key key;
};

class MainWindowArrowKeys : public MainWindowKeys, public testing::WithParamInterface<ArrowCase> {};

TEST_P(MainWindowArrowKeys, MoveTheFocusToThePanelWhereEnterAndSpaceDoNothing)
{
    Key(GetParam().key);
    ASSERT_TRUE(form->Panel1->Focused());
    Key(Qt::Key_Return);
    Key(Qt::Key_Space);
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

TEST_F(MainWindowKeys, APressThroughTheKeyboardShowsAFortune)
{
    form->Button1->OnClick = [this](TComponent* sender) { form->Button1Click(sender); };
    Key(Qt::Key_Space);
    EXPECT_EQ(form->Button1->Caption(), "閉じる");
    EXPECT_EQ(form->Panel1->Color(), clYellow);
    EXPECT_NE(VisiblePicture(), form->title);
    EXPECT_FALSE(form->label->Caption().empty());
}

} // namespace

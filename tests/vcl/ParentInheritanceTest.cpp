/*
 * Sets colour, font and show-hint on a form and checks that they pass down to the panel, picture
 * and label until a child sets its own. Setting one on the child clears the matching parent flag;
 * setting that flag again takes the parent's present value at once. The last two tests cover the
 * moment a control is given its parent.
 */
#include "vcl/Button.h"
#include "vcl/Form.h"
#include "vcl/Image.h"
#include "vcl/Label.h"
#include "vcl/Panel.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace {

using namespace vcl;

// A form holding a panel with a picture and a label on it.
class ParentInheritanceTest : public testing::Test {
protected:
    // Stays the first member: those below are built in order of declaration and need a finished
    // form as their owner.
    TForm form{nullptr};
    TPanel* panel = Place<TPanel>(form);
    TImage* image = Place<TImage>(*panel);
    TLabel* label = Place<TLabel>(*panel);

    template <class T>
    T* Place(TWinControl& parent)
    {
        T* control = Create<T>(&form);
        control->SetParent(&parent);
        return control;
    }
};

TEST_F(ParentInheritanceTest, ColourFollowsTheParentUntilSetOnTheChild)
{
    form.SetColor(clAqua);
    EXPECT_EQ(panel->Color(), clAqua);
    EXPECT_EQ(image->Color(), clAqua);

    image->SetColor(clWhite);
    EXPECT_FALSE(image->ParentColor());
    form.SetColor(clYellow);
    EXPECT_EQ(panel->Color(), clYellow);
    EXPECT_EQ(label->Color(), clYellow);
    EXPECT_EQ(image->Color(), clWhite);

    image->SetParentColor(true);
    EXPECT_EQ(image->Color(), clYellow);
}

TEST_F(ParentInheritanceTest, SettingTheParentsOwnColourOnTheChildStillTurnsInheritanceOff)
{
    // The label already shows this colour, so only the cleared flag, and then the form's change
    // passing it by, can tell that it was set.
    label->SetColor(panel->Color());
    EXPECT_FALSE(label->ParentColor());
    form.SetColor(clYellow);
    EXPECT_NE(label->Color(), clYellow);
}

TEST_F(ParentInheritanceTest, FontFollowsTheParentUntilSetOnTheChild)
{
    form.Font().SetHeight(-20);
    form.Font().SetName("ＭＳ ゴシック");
    EXPECT_EQ(panel->Font().Height(), -20);
    EXPECT_EQ(label->Font().Height(), -20);
    EXPECT_EQ(label->Font().Name(), "ＭＳ ゴシック");
    EXPECT_TRUE(label->ParentFont());

    // Changing the font object in place counts as setting it, so the form's later -15 reaches the
    // panel and picture but not the label.
    label->Font().SetHeight(-13);
    EXPECT_FALSE(label->ParentFont());
    form.Font().SetHeight(-15);
    EXPECT_EQ(panel->Font().Height(), -15);
    EXPECT_EQ(image->Font().Height(), -15);
    EXPECT_EQ(label->Font().Height(), -13);

    label->SetParentFont(true);
    EXPECT_EQ(label->Font().Height(), -15);
    EXPECT_EQ(label->Height(), 15) << "the label measures its text again in the font it takes";
}

TEST_F(ParentInheritanceTest, ShowHintFollowsTheParentUntilSetOnTheChild)
{
    EXPECT_FALSE(image->ShowHint());
    form.SetShowHint(true);
    EXPECT_TRUE(panel->ShowHint());
    EXPECT_TRUE(image->ShowHint());

    // The value is already true by inheritance and does not change here; the flag must clear all
    // the same.
    image->SetShowHint(true);
    EXPECT_FALSE(image->ParentShowHint());
    form.SetShowHint(false);
    EXPECT_FALSE(panel->ShowHint());
    EXPECT_FALSE(label->ShowHint());
    EXPECT_TRUE(image->ShowHint());

    image->SetParentShowHint(true);
    EXPECT_FALSE(image->ShowHint());
}

TEST_F(ParentInheritanceTest, AControlTakesWhatItsNewParentHasWhenPlaced)
{
    form.SetColor(clYellow);
    form.Font().SetHeight(-17);
    form.SetShowHint(true);
    TButton* button = Create<TButton>(&form);
    button->SetParent(&form);
    EXPECT_EQ(button->Color(), clYellow);
    EXPECT_EQ(button->Font().Height(), -17);
    EXPECT_TRUE(button->ShowHint());
    // A negative height is a size in pixels: -17 gives the widget's Qt font 17.
    EXPECT_EQ(button->Handle()->font().pixelSize(), 17);
}

TEST_F(ParentInheritanceTest, WhatTheChildSetItselfSurvivesItsPlacing)
{
    // Had the panel these values already, the checks below would pass even if placing overwrote
    // the label's own.
    ASSERT_NE(panel->Font().Height(), -13);
    ASSERT_NE(panel->Color(), clWhite);
    TLabel* own = Create<TLabel>(&form);
    own->Font().SetHeight(-13);
    own->SetColor(clWhite);
    own->SetShowHint(true);
    own->SetParent(panel);
    EXPECT_EQ(own->Font().Height(), -13);
    EXPECT_EQ(own->Color(), clWhite);
    EXPECT_TRUE(own->ShowHint());
}

} // namespace

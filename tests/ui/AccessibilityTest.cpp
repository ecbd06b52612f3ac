#include "tests/ui/AccessibleTree.h"

namespace {

using namespace test_support;

TEST_F(MainWindowAccessibility, BeforeThePressTheCaptionButtonEmptyTextAndTitlePictureAreRead)
{
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(Text(window, QAccessible::Name), " ルナパ　２００２");

    const auto buttons = WithRole(window, QAccessible::Button);
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_EQ(Text(buttons[0], QAccessible::Name), "おみくじを引く");
    EXPECT_TRUE(buttons[0]->state().focused);

    const auto texts = WithRole(window, QAccessible::StaticText);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(Text(texts[0], QAccessible::Name), "");

    // The title and the eight fortune pictures, of which only the title is shown.
    const auto pictures = WithRole(window, QAccessible::Graphic);
    EXPECT_EQ(pictures.size(), 9u);
    const auto shown = Shown(pictures);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(Text(shown[0], QAccessible::Description), "楽しい、楽しい、ルナパだよ～");
    EXPECT_EQ(shown[0]->rect(), QRect(form->Panel1->Handle()->mapToGlobal(QPoint(5, 5)), QSize(280, 200)));
}

class MainWindowPressAccessibility : public MainWindowAccessibility,
                                     public testing::WithParamInterface<DrawnFortuneCase> {};

TEST_P(MainWindowPressAccessibility, AfterThePressTheFortunesMessageAndItsCatAreRead)
{
    clockSeconds = GetParam().clockSeconds;
    Press();
    const fortune::TFortune& drawn = DrawnFortune();
    ASSERT_EQ(drawn.number, GetParam().number);

    const auto buttons = WithRole(window, QAccessible::Button);
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_EQ(Text(buttons[0], QAccessible::Name), "閉じる");

    const auto texts = WithRole(window, QAccessible::StaticText);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(Text(texts[0], QAccessible::Name), drawn.text);

    const auto shown = Shown(WithRole(window, QAccessible::Graphic));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(Text(shown[0], QAccessible::Description), drawn.hint);

    // A screen reader asking what lies under a point gets the shown picture,
    // not the hidden ones in the same place.
    const QPoint middle = shown[0]->rect().center();
    QAccessibleInterface* panel = shown[0]->parent();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->childAt(middle.x(), middle.y()), shown[0]);
    EXPECT_GE(panel->indexOfChild(shown[0]), 0);
    EXPECT_EQ(panel->child(panel->indexOfChild(shown[0])), shown[0]);
}

INSTANTIATE_TEST_SUITE_P(Fortunes, MainWindowPressAccessibility, testing::ValuesIn(kPressedFortunes), DrawnFortuneName);

TEST_F(MainWindowAccessibility, TheLabelReadsAsShownWithoutAcceleratorMarks)
{
    form->label->SetCaption("猫&&犬\r\n&a行");
    const auto texts = WithRole(window, QAccessible::StaticText);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(Text(texts[0], QAccessible::Name), "猫&犬\na行");
}

TEST_F(MainWindowAccessibility, ThePicturesAccessibleObjectsGoWithTheWindow)
{
    std::vector<QAccessible::Id> ids;
    for (QAccessibleInterface* picture : WithRole(window, QAccessible::Graphic))
        ids.push_back(QAccessible::uniqueId(picture));
    ASSERT_EQ(ids.size(), 9u);
    form.reset();
    for (QAccessible::Id id : ids)
        EXPECT_EQ(QAccessible::accessibleInterface(id), nullptr);
}

} // namespace

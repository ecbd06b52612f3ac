#include "tests/ui/AccessibleTree.h"

#include <map>
#include <string>
#include <vector>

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

// The grade painted into each fortune's picture, by fortune number.
const std::map<int, std::string> kGrades
    = {{1, "爆吉"}, {2, "ラブ大吉"}, {3, "爆吉"}, {4, "中吉"}, {5, "ほんわか吉"}, {6, "大吉"}, {7, "寿吉"}, {8, "凶"}};

// The button, which holds the focus, describes what the window shows, so that
// "where am I" on it tells the fortune: the picture's grade and what it shows,
// the message and the cat, a line each.
TEST_P(MainWindowPressAccessibility, AfterThePressTheButtonDescribesTheFortune)
{
    clockSeconds = GetParam().clockSeconds;
    Press();
    const fortune::TFortune& drawn = DrawnFortune();
    const std::string description = Text(WithRole(window, QAccessible::Button).at(0), QAccessible::Description);

    const std::string grade = kGrades.at(GetParam().number) + "：";
    EXPECT_EQ(description.substr(0, grade.size()), grade) << description;
    // The message without its empty lines, then the cat.
    std::string message = drawn.text;
    for (std::size_t blank; (blank = message.find("\n\n")) != std::string::npos;)
        message.erase(blank, 1);
    const std::string rest = message + (drawn.hint.empty() ? "" : "\n" + drawn.hint);
    ASSERT_GT(description.size(), grade.size() + rest.size());
    EXPECT_EQ(description.substr(description.size() - rest.size() - 1), "\n" + rest);
    EXPECT_EQ(description.find('\n'), description.size() - rest.size() - 1) << "the picture's name is one line";
}

INSTANTIATE_TEST_SUITE_P(Fortunes, MainWindowPressAccessibility, testing::ValuesIn(kPressedFortunes), DrawnFortuneName);

// Each picture is named by what it shows: the title by the program's name,
// each fortune's picture by its grade, then a few words on the picture.
TEST_F(MainWindowAccessibility, EachPictureIsNamedByItsGradeAndWhatItShows)
{
    std::vector<std::string> expected = {"ルナパ２００２"};
    for (const auto& [number, grade] : kGrades)
        expected.push_back(grade);
    const auto pictures = WithRole(window, QAccessible::Graphic);
    ASSERT_EQ(pictures.size(), expected.size());
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const std::string name = Text(pictures[i], QAccessible::Name);
        const std::string lead = expected[i] + "：";
        EXPECT_EQ(name.substr(0, lead.size()), lead) << "picture " << i;
        EXPECT_GT(name.size(), lead.size()) << "picture " << i << " says nothing of what it shows";
    }
    EXPECT_EQ(Text(WithRole(window, QAccessible::Button).at(0), QAccessible::Description),
              Text(pictures[0], QAccessible::Name) + "\n楽しい、楽しい、ルナパだよ～");
}

TEST_F(MainWindowAccessibility, TheLabelReadsAsShownWithoutAcceleratorMarks)
{
    form->label->SetCaption("猫&&犬\r\n&a行");
    const auto texts = WithRole(window, QAccessible::StaticText);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(Text(texts[0], QAccessible::Name), "猫&犬\na行");
}

// The message reads line by line, each line where it is drawn: a screen
// reader's review goes through it as through the window's other lines.
TEST_F(MainWindowAccessibility, TheLabelsTextReadsLineByLineWhereEachIsDrawn)
{
    form->label->SetCaption("一行目\n\n三行目");
    const auto texts = WithRole(window, QAccessible::StaticText);
    ASSERT_EQ(texts.size(), 1u);
    QAccessibleTextInterface* text = texts[0]->textInterface();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->characterCount(), 8);

    int start = 0, end = 0;
    EXPECT_EQ(text->textAtOffset(5, QAccessible::LineBoundary, &start, &end).trimmed(), "三行目");
    EXPECT_EQ(start, 5);
    EXPECT_EQ(text->textAtOffset(1, QAccessible::LineBoundary, &start, &end).trimmed(), "一行目");
    EXPECT_EQ(start, 0);

    // At 96 pixels per inch the label font's lines are 13 pixels apart.
    const QRect label = texts[0]->rect();
    EXPECT_EQ(text->characterRect(0).topLeft(), label.topLeft());
    EXPECT_EQ(text->characterRect(5).topLeft(), label.topLeft() + QPoint(0, 26));
    EXPECT_GT(text->characterRect(6).left(), text->characterRect(5).left());
    EXPECT_EQ(text->characterRect(8), QRect());
}

// Where the character under a point is asked for, each drawn character is
// found where it is drawn; nothing is found off the text.
TEST_F(MainWindowAccessibility, TheLabelsTextTellsTheCharacterAtAPoint)
{
    form->label->SetCaption("一行目\n\n三行目");
    const auto texts = WithRole(window, QAccessible::StaticText);
    ASSERT_EQ(texts.size(), 1u);
    QAccessibleTextInterface* text = texts[0]->textInterface();
    ASSERT_NE(text, nullptr);
    for (int offset : {0, 1, 2, 5, 6, 7}) {
        const QRect drawn = text->characterRect(offset);
        ASSERT_FALSE(drawn.isEmpty()) << offset;
        EXPECT_EQ(text->offsetAtPoint(drawn.center()), offset);
        EXPECT_EQ(text->offsetAtPoint(drawn.topLeft()), offset);
    }
    const QRect label = texts[0]->rect();
    EXPECT_EQ(text->offsetAtPoint(label.topLeft() - QPoint(1, 1)), -1);
    EXPECT_EQ(text->offsetAtPoint(label.bottomLeft() + QPoint(0, 1)), -1);
}

// Each picture offers what it shows and its size as an image, at its place.
TEST_F(MainWindowAccessibility, EachPictureTellsWhatItShowsAndItsSizeAsAnImage)
{
    const auto pictures = WithRole(window, QAccessible::Graphic);
    ASSERT_EQ(pictures.size(), 9u);
    for (QAccessibleInterface* picture : pictures) {
        const std::string name = Text(picture, QAccessible::Name);
        QAccessibleImageInterface* image = picture->imageInterface();
        ASSERT_NE(image, nullptr) << name;
        EXPECT_EQ(image->imageDescription().toStdString(), name);
        EXPECT_EQ(image->imageSize(), QSize(280, 200)) << name;
        EXPECT_EQ(image->imagePosition(), form->Panel1->Handle()->mapToGlobal(QPoint(5, 5))) << name;
    }
    EXPECT_EQ(WithRole(window, QAccessible::StaticText).at(0)->imageInterface(), nullptr);
}

// The window's frame does not let it be resized, and a screen reader is told so.
TEST_F(MainWindowAccessibility, TheWindowSaysItCannotBeResized)
{
    EXPECT_FALSE(window->state().sizeable);
    EXPECT_TRUE(window->state().active);
}

struct PanelFocusCase {
    const char* name;
    bool drawnFirst;
    Qt::Key arrow;
};

class MainWindowPanelFocus : public MainWindowAccessibility, public testing::WithParamInterface<PanelFocusCase> {};

// The arrow keys bring the focus to the panel, where Space and Enter do
// nothing. A screen reader finds it there: a panel that holds the focus,
// named by the picture it shows and described by the way back; the screen
// stays as it was.
TEST_P(MainWindowPanelFocus, ThePanelWithTheFocusIsNamedByItsPictureAndTellsTheWayBack)
{
    if (GetParam().drawnFirst)
        Press();
    const auto shown = Shown(WithRole(window, QAccessible::Graphic));
    ASSERT_EQ(shown.size(), 1u);
    const QImage before = Grab(*form->Panel1);

    QTest::keyClick(form->Handle()->windowHandle(), GetParam().arrow);
    QApplication::processEvents();
    ASSERT_TRUE(form->Panel1->Focused());

    QAccessibleInterface* focused = window->focusChild();
    ASSERT_NE(focused, nullptr) << "a screen reader finds nothing with the focus";
    EXPECT_EQ(focused, QAccessible::queryAccessibleInterface(form->Panel1->Handle()));
    EXPECT_EQ(focused->role(), QAccessible::Pane);
    EXPECT_TRUE(focused->state().focused);
    EXPECT_TRUE(focused->state().focusable);
    EXPECT_EQ(Text(focused, QAccessible::Name), Text(shown[0], QAccessible::Name));
    const std::string description = Text(focused, QAccessible::Description);
    EXPECT_NE(description.find("Tab キーでボタンに戻ります"), std::string::npos) << description;
    EXPECT_EQ(Grab(*form->Panel1), before) << "the panel looks as it did";
}

INSTANTIATE_TEST_SUITE_P(Arrows, MainWindowPanelFocus,
                         testing::Values(PanelFocusCase{"DownAtStart", false, Qt::Key_Down},
                                         PanelFocusCase{"LeftAtStart", false, Qt::Key_Left},
                                         PanelFocusCase{"UpAfterTheDraw", true, Qt::Key_Up}),
                         [](const testing::TestParamInfo<PanelFocusCase>& info) {
                             return std::string(info.param.name);
                         });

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

/*
 * Checks that each view operation of the form changes what it should and nothing else, and that
 * the form's definition holds the controls the view names. For an operation, the state of the form
 * and its components is captured in a map, edited to what the operation should produce, and
 * compared with a second capture taken after the operation has run. The definition is checked from
 * the resource alone, without building a window.
 */
#include "tests/ui/MainWindow.h"

#include "fortune/FortuneTable.h"

#include "vcl/FormReader.h"

#include <QRect>
#include <QResource>

#include <functional>
#include <map>
#include <stdexcept>
#include <string>

namespace {

using namespace vcl;
using fortune::TFortuneControl;
using test_support::MainWindow;

// What the view operations may touch, per control.
struct ControlState {
    bool visible;
    std::string caption;
    bool showHint;
    TColor color;
    int fontHeight;
    QRect bounds;
    bool operator==(const ControlState&) const = default;
};

// The form itself is an entry too, under its own name, so an operation that resizes or recolours
// the window by accident is caught as well. Names are the keys, so two controls of one name would
// share an entry.
std::map<std::string, ControlState> StateOf(TForm1& form)
{
    std::map<std::string, ControlState> state;
    auto take = [&](TControl& control) {
        state[control.Name()] = {control.Visible(),
                                 control.Caption(),
                                 control.ShowHint(),
                                 control.Color(),
                                 control.Font().Height(),
                                 control.BoundsRect()};
    };
    take(form);
    // The cast counts on each component of the form being a TControl; for another kind it yields
    // null.
    for (int index = 0; index < form.ComponentCount(); ++index)
        take(*dynamic_cast<TControl*>(form.Component(index)));
    return state;
}

// One row of the table: the test runs start, if there is one, then captures the state, applies
// expected to that capture, and runs operation on the form.
struct OperationCase {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // what Google Test allows there, such as letters and digits.
    const char* name;
    std::function<void(TForm1&)> operation;
    // What it changes, and with it.
    std::function<void(std::map<std::string, ControlState>&)> expected;
    // Where it starts from when not from the window as built, set on the controls themselves.
    std::function<void(TForm1&)> start = {};
};

// Google Test builds a new fixture, and with it a new form, for each case, so no operation sees
// what another one changed.
class MainWindowView : public MainWindow, public testing::WithParamInterface<OperationCase> {};

TEST_P(MainWindowView, EachOperationChangesOnlyItsProperty)
{
    // This must come before the capture: what start sets then belongs to the state the operation
    // begins from. ButtonShowHintOff sets the hint to true here, so an operation that did nothing
    // would leave true where false is expected.
    if (GetParam().start)
        GetParam().start(*form);
    std::map<std::string, ControlState> expected = StateOf(*form);
    GetParam().expected(expected);
    GetParam().operation(*form);
    const std::map<std::string, ControlState> actual = StateOf(*form);
    // Compared field by field, so that a failure names both the control and the property. A name
    // misspelt in a case's expected function adds a new entry to the map, and at() then throws for
    // it, which fails the test.
    for (const auto& [name, state] : expected) {
        const ControlState& now = actual.at(name);
        EXPECT_EQ(now.visible, state.visible) << name;
        EXPECT_EQ(now.caption, state.caption) << name;
        EXPECT_EQ(now.showHint, state.showHint) << name;
        EXPECT_EQ(now.color, state.color) << name;
        EXPECT_EQ(now.fontHeight, state.fontHeight) << name;
        EXPECT_EQ(now.bounds, state.bounds) << name;
    }
}

const std::string kFiveLines = fortune::FortuneTable()[2].text;

// Sets nothing but the height, so the typeface is the one a new TFont starts with.
TFont LabelFont(int height)
{
    TFont font;
    font.SetHeight(height);
    return font;
}

// The names of a definition's objects, its own and all it holds, each with its class.
void CollectClasses(const TFormObject& object, std::map<std::string, std::string>& classes)
{
    classes[object.name] = object.className;
    for (const TFormObject& child : object.children)
        CollectClasses(child, classes);
}

// A control renamed in the definition, or gone from it, would otherwise be found missing only
// when the window is built or a draw acts on it.
TEST(MainWindowDefinition, HoldsEveryControlTheViewNamesAndThePicturesAsPictures)
{
    const TFormObject definition = ReadDefinitionResource(QResource(QStringLiteral(":/forms/TFORM1")));
    ASSERT_EQ(definition.className, "TForm1");
    std::map<std::string, std::string> classes;
    CollectClasses(definition, classes);

    EXPECT_EQ(definition.name, fortune::ControlName(TFortuneControl::Form1)) << "the form's own name";
    // Every control of the view, up to the first number that names none.
    int named = 0;
    // Counts up from 0 and relies on ControlName throwing invalid_argument for the first number
    // without a name. Another kind of exception is not caught here and fails the test.
    for (;; ++named) {
        std::string name;
        try {
            name = fortune::ControlName(static_cast<TFortuneControl>(named));
        } catch (const std::invalid_argument&) {
            break;
        }
        EXPECT_TRUE(classes.contains(name)) << name << " is not in the definition";
    }
    // Guards the loop itself: had ControlName thrown at once, named would be 0 and no control
    // would have been looked up.
    EXPECT_GT(named, static_cast<int>(TFortuneControl::Form1));

    // The lookup with [] gives an empty class for a name that is missing, so such a picture fails
    // the comparison and does not throw.
    for (int number = 1; number <= 8; ++number)
        EXPECT_EQ(classes[std::string(fortune::ControlName(fortune::PictureOfFortune(number)))], "TImage")
            << "fortune " << number;
    EXPECT_EQ(classes[std::string(fortune::ControlName(TFortuneControl::title))], "TImage");
}

INSTANTIATE_TEST_SUITE_P(
    Operations, MainWindowView,
    testing::Values(OperationCase{"HideTitle",
                                  [](TForm1& f) { f.SetControlVisible(TFortuneControl::title, false); },
                                  [](auto& s) { s["title"].visible = false; }},
                    OperationCase{"ShowImage3",
                                  [](TForm1& f) { f.SetControlVisible(TFortuneControl::Image3, true); },
                                  [](auto& s) { s["Image3"].visible = true; }},
                    OperationCase{"RecaptionButton",
                                  [](TForm1& f) { f.SetControlCaption(TFortuneControl::Button1, "閉じる"); },
                                  [](auto& s) { s["Button1"].caption = "閉じる"; }},
                    // The button shows no hint as built: turned off it is from a hint shown.
                    OperationCase{"ButtonShowHintOff",
                                  [](TForm1& f) { f.SetControlShowHint(TFortuneControl::Button1, false); },
                                  [](auto& s) { s["Button1"].showHint = false; },
                                  [](TForm1& f) { f.Button1->SetShowHint(true); }},
                    OperationCase{"ButtonShowHintOn",
                                  [](TForm1& f) { f.SetControlShowHint(TFortuneControl::Button1, true); },
                                  [](auto& s) { s["Button1"].showHint = true; }},
                    // The pictures take the panel's colour as their own.
                    OperationCase{"PanelYellow",
                                  [](TForm1& f) { f.SetControlColor(TFortuneControl::Panel1, fortune::clYellow); },
                                  [](auto& s) {
                                      for (const char* name : {"Panel1",
                                                               "title",
                                                               "Image1",
                                                               "Image2",
                                                               "Image3",
                                                               "Image4",
                                                               "Image5",
                                                               "Image6",
                                                               "Image7",
                                                               "Image8"})
                                          s[name].color = clYellow;
                                  }},
                    // The label measures its empty text again: one space of the 12-pixel
                    // font, 3 pixels in IPAPGothic (553 of 2048 units to the em, 3.23 pixels).
                    OperationCase{"LabelSmallFont",
                                  [](TForm1& f) { f.SetControlFontSize(TFortuneControl::label, 9); },
                                  [](auto& s) {
                                      // 9 points at the fixture's 96 pixels per inch are 9 * 96 /
                                      // 72 = 12 pixels, held as a negative height.
                                      s["label"].fontHeight = -12;
                                      // setSize keeps the top left corner, so the label is also
                                      // checked not to move. The height is one line of 12 pixels.
                                      s["label"].bounds.setSize({3, 12});
                                  }},
                    OperationCase{
                        "LabelText",
                        [](TForm1& f) { f.SetControlCaption(TFortuneControl::label, kFiveLines); },
                        [](auto& s) {
                            s["label"].caption = kFiveLines;
                            // Five lines of 13 pixels make the height of 65. The width is measured
                            // with a font of the same height, since it depends on the text's
                            // widest line.
                            s["label"].bounds.setSize({test_support::WidestLine(kFiveLines, LabelFont(-13)), 65});
                        }}),
    [](const testing::TestParamInfo<OperationCase>& info) { return std::string(info.param.name); });

} // namespace

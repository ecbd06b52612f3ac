/*
 * Checks the step from a form definition to a live form: making controls by class name, giving
 * them owners and parents, setting properties and binding events through a THandlerTable.
 * TTestForm goes through ReadDefinition, which finds the definition by class name, while later
 * tests parse their own text and call ReadFormObject directly. The good form is examined from many
 * sides by one fixture. The rest feeds in faults and checks that the EReadError names the culprit
 * and its line.
 */
#include "tests/vcl/TestSupport.h"

#include "vcl/Bevel.h"
#include "vcl/Button.h"
#include "vcl/Exceptions.h"
#include "vcl/Form.h"
#include "vcl/FormParser.h"
#include "vcl/FormReader.h"
#include "vcl/Image.h"
#include "vcl/Label.h"
#include "vcl/Panel.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace vcl;

// A form built from the test definition embedded for its class name.
class TTestForm : public TForm {
public:
    explicit TTestForm(const std::string& className, const THandlerTable& handlers = {}) : TForm(nullptr)
    {
        // Runs once the TForm base is complete, so controls can be hung on it. If this throws, the
        // base destructor still runs and takes away the controls made so far.
        ReadDefinition(className, handlers);
    }
};

template <class T>
T* Find(const TComponent& owner, const char* name)
{
    // Null means either that there is no such name or that the component is of another class, so a
    // check against null covers both.
    return dynamic_cast<T*>(owner.FindComponent(name));
}

class GoodFormTest : public testing::Test {
protected:
    // Must stay above form: members are made in this order and destroyed in reverse, so the
    // handlers, which write here, never outlive the vector.
    std::vector<std::string> events;
    // Each entry pairs a method name used in the definition with the code to run. The handlers
    // capture the fixture, and each test gets a fixture and a form of its own.
    std::unique_ptr<TTestForm> form = std::make_unique<TTestForm>(
        "TGoodForm",
        THandlerTable{
            {"GoodFormCreate", [this](TComponent* sender) { events.push_back("create " + sender->Name()); }},
            {"PressClick", [this](TComponent* sender) { events.push_back("click " + sender->Name()); }},
        });
};

TEST_F(GoodFormTest, MakesEveryControlByClassNameInDefinitionOrder)
{
    EXPECT_EQ(form->Name(), "GoodForm");
    // The form owns the nested controls too, so all five count here, Text and Picture included.
    ASSERT_EQ(form->ComponentCount(), 5);
    // Depth first: Box is followed by its children Text and Picture, and Press comes after them.
    const std::vector<std::string> names{"Frame", "Box", "Text", "Picture", "Press"};
    for (int index = 0; index < 5; ++index)
        EXPECT_EQ(form->Component(index)->Name(), names[std::size_t(index)]);
    EXPECT_NE(Find<TBevel>(*form, "Frame"), nullptr);
    EXPECT_NE(Find<TPanel>(*form, "Box"), nullptr);
    EXPECT_NE(Find<TLabel>(*form, "Text"), nullptr);
    EXPECT_NE(Find<TImage>(*form, "Picture"), nullptr);
    EXPECT_NE(Find<TButton>(*form, "Press"), nullptr);
}

TEST_F(GoodFormTest, PlacesChildrenOnTheirParents)
{
    auto* box = Find<TPanel>(*form, "Box");
    // Asking for TControl is enough for Parent and leaves the exact class to the test before.
    EXPECT_EQ(Find<TControl>(*form, "Frame")->Parent(), form.get());
    EXPECT_EQ(box->Parent(), form.get());
    EXPECT_EQ(Find<TControl>(*form, "Text")->Parent(), box);
    EXPECT_EQ(Find<TControl>(*form, "Picture")->Parent(), box);
    EXPECT_EQ(Find<TControl>(*form, "Press")->Parent(), form.get());
    // The windowed controls' widgets sit on their parents' client surfaces.
    EXPECT_EQ(box->Handle()->parentWidget(), form->ClientWidget());
    EXPECT_EQ(Find<TButton>(*form, "Press")->Handle()->parentWidget(), form->ClientWidget());
}

TEST_F(GoodFormTest, SetsPropertiesByName)
{
    EXPECT_EQ(form->Caption(), "It's good");
    // The caption has to reach the Qt window as well as the form's own field.
    EXPECT_EQ(form->Handle()->windowTitle().toStdString(), "It's good");
    EXPECT_EQ(form->Font().Height(), -12);
    EXPECT_EQ(form->Font().Name(), "ＭＳ Ｐゴシック");
    EXPECT_EQ(form->Font().Charset(), SHIFTJIS_CHARSET);

    auto* box = Find<TPanel>(*form, "Box");
    EXPECT_EQ(box->BoundsRect(), QRect(10, 10, 100, 40));
    // The widget's geometry is relative to its parent widget, here the form's client surface, so
    // it equals the stored bounds.
    EXPECT_EQ(box->Handle()->geometry(), QRect(10, 10, 100, 40));
    EXPECT_EQ(box->Color(), clYellow);
    EXPECT_EQ(box->TabOrder(), 0);

    auto* picture = Find<TImage>(*form, "Picture");
    EXPECT_EQ(picture->Hint(), "a picture|with more");
    EXPECT_FALSE(picture->Visible());
    EXPECT_FALSE(picture->ShowHint());
    // The picture has a setting of its own, so the true that Text inherits for ShowHint does not
    // reach it.
    EXPECT_FALSE(picture->ParentShowHint());
    EXPECT_EQ(Find<TButton>(*form, "Press")->Caption(), "OK");
}

TEST_F(GoodFormTest, ChildrenInheritWhatTheirParentsHadWhenTheyWereRead)
{
    auto* text = Find<TLabel>(*form, "Text");
    // Yellow comes from Box. This works because an object's properties stand before its children,
    // so Box already has its colour when Text is made.
    EXPECT_EQ(text->Color(), clYellow);
    EXPECT_EQ(text->Font().Height(), -12);
    EXPECT_TRUE(text->ShowHint());
    // Frame sits on the form and not on Box, so the yellow must not spread to it.
    EXPECT_EQ(Find<TBevel>(*form, "Frame")->Color(), clBtnFace);
    EXPECT_EQ(Find<TButton>(*form, "Press")->Font().Height(), -12);
}

TEST_F(GoodFormTest, SizesAutoSizeLabelsOnceTheirFontIsKnown)
{
    // Two lines of the inherited 12-pixel font, not the stored 4 x 13.
    auto* text = Find<TLabel>(*form, "Text");
    EXPECT_EQ(text->Height(), 24);
    // The exact width depends on the font's glyphs, so the test asks only that it has grown past
    // the stored 4.
    EXPECT_GT(text->Width(), 4);
    // Sizing to the text must leave the stored position alone.
    EXPECT_EQ(text->Left(), 3);
    EXPECT_EQ(text->Top(), 4);
}

TEST_F(GoodFormTest, SetsTheStoredClientSize)
{
    EXPECT_EQ(form->ClientWidth(), 200);
    EXPECT_EQ(form->ClientHeight(), 120);
}

TEST_F(GoodFormTest, BindsEventsToHandlersByName)
{
    EXPECT_TRUE(events.empty()) << "OnCreate comes after construction, not while reading";
    // Called by hand here, since the fixture makes the form with plain make_unique. This is what
    // fires OnCreate.
    form->AfterConstruction();
    Find<TButton>(*form, "Press")->Click();
    // Each handler is given the component that raised the event: the form for the first, the
    // button for the second.
    EXPECT_EQ(events, (std::vector<std::string>{"create GoodForm", "click Press"}));
}

TEST(FormReader, WithoutADefinitionCreationFailsNamingTheClass)
{
    try {
        // Creation throws EResNotFound here and not the EReadError of a faulty definition, so the
        // two cases can be told apart.
        TTestForm form("TFoo");
        FAIL() << "a form without a definition was made";
    } catch (const EResNotFound& error) {
        EXPECT_EQ(error.Message(), "TFoo リソースが見つかりません");
    }
}

struct BrokenCase {
    const char* className;
    // Each part is looked for separately, so the order and wording between them are free.
    std::vector<std::string> named; // what the message must name
};

class BrokenFormTest : public testing::TestWithParam<BrokenCase> {};

// Each broken definition has well-formed controls before the fault, which
// must go again without a crash when creation fails.
TEST_P(BrokenFormTest, CreationFailsWithAReadErrorNamingTheFault)
{
    // With an empty table the PressClick named by TUnknownHandler cannot be found, which is the
    // fault that case is after.
    const THandlerTable noHandlers;
    try {
        // The constructor throws, so no TTestForm ever exists and FAIL is reached only if the
        // definition was accepted.
        TTestForm form(GetParam().className, noHandlers);
        FAIL() << GetParam().className << " was made";
    } catch (const EReadError& error) {
        for (const std::string& part : GetParam().named)
            EXPECT_NE(error.Message().find(part), std::string::npos) << error.Message() << " lacks " << part;
    }
}

// TUnbalanced asks for no particular line, and TOtherClass for none at all, just the class name it
// found. The test names skip the leading T of the class name.
INSTANTIATE_TEST_SUITE_P(
    Definitions, BrokenFormTest,
    testing::Values(BrokenCase{"TUnknownClass", {"TGadget", "6 行目"}},
                    BrokenCase{"TUnknownProperty", {"Colour", "8 行目"}}, BrokenCase{"TWrongKind", {"Top", "9 行目"}},
                    BrokenCase{"TUnbalanced", {"Unbalanced", "行目"}},
                    BrokenCase{"TUnknownHandler", {"PressClick", "6 行目"}}, BrokenCase{"TOtherClass", {"TSomeForm"}}),
    [](const testing::TestParamInfo<BrokenCase>& info) { return std::string(info.param.className + 1); });

// A value of the wrong kind for each sort of property, read into a bare form.
struct WrongValueCase {
    const char* property;
};

class WrongValueTest : public testing::TestWithParam<WrongValueCase> {};

TEST_P(WrongValueTest, NamesThePropertyAndItsLine)
{
    TForm form(nullptr);
    const std::string text = std::string("object F: TForm\n  object L: TLabel\n    Left = 1\n    ")
                             + GetParam().property + "\n  end\nend\n";
    // Parsed outside the try, so every text here must be well formed and the error must come from
    // the reader.
    const TFormObject definition = ParseFormDefinition(text);
    // Cuts at the first blank: "Font.Style = fsBold" leaves "Font.Style", dotted name and all.
    const std::string name = std::string(GetParam().property).substr(0, std::string(GetParam().property).find(' '));
    try {
        ReadFormObject(form, definition, {});
        FAIL() << GetParam().property << " was taken";
    } catch (const EReadError& error) {
        EXPECT_NE(error.Message().find(name), std::string::npos) << error.Message();
        EXPECT_NE(error.Message().find("4 行目"), std::string::npos) << error.Message();
    }
}

// 99999999999 gets through the parser, which keeps 64-bit numbers, but is past 2147483647, the
// largest int, so the reader has to refuse it. Yes is an identifier like True, yet no truth value,
// and fsBold without brackets is an identifier and not a set.
INSTANTIATE_TEST_SUITE_P(Values, WrongValueTest,
                         testing::Values(WrongValueCase{"Left = 'ten'"}, WrongValueCase{"Width = 99999999999"},
                                         WrongValueCase{"Visible = 1"}, WrongValueCase{"Visible = Yes"},
                                         WrongValueCase{"Color = clNoSuchColour"}, WrongValueCase{"Color = 'red'"},
                                         WrongValueCase{"Font.Style = [fsBlinking]"},
                                         WrongValueCase{"Font.Style = fsBold"}, WrongValueCase{"Font.Charset = 'sjis'"},
                                         WrongValueCase{"Font.Name = clRed"}, WrongValueCase{"Hint = {00}"},
                                         WrongValueCase{"Caption = 12"}, WrongValueCase{"AutoSize = [True]"}),
                         [](const testing::TestParamInfo<WrongValueCase>& info) {
                             return test_support::TestName(info.param.property);
                         });

TEST(FormReader, RefusesAChildOnAControlThatHoldsNone)
{
    TForm form(nullptr);
    const TFormObject definition
        = ParseFormDefinition("object F: TForm\n  object L: TLabel\n    object M: TLabel\n    end\n  end\nend\n");
    // A label has no place for children, so M must be refused and not dropped in silence.
    EXPECT_THROW(ReadFormObject(form, definition, {}), EReadError);
}

TEST(FormReader, RefusesTwoComponentsOfOneName)
{
    TForm form(nullptr);
    // The two differ in class, which does not help: names must be unique within the form. The line
    // wanted is that of the second L.
    const TFormObject definition
        = ParseFormDefinition("object F: TForm\n  object L: TLabel\n  end\n  object L: TButton\n  end\nend\n");
    try {
        ReadFormObject(form, definition, {});
        FAIL() << "a second L was made";
    } catch (const EReadError& error) {
        EXPECT_NE(error.Message().find("4 行目"), std::string::npos) << error.Message();
    }
}

TEST(FormReader, RefusesAnEventTheClassDoesNotHave)
{
    TForm form(nullptr);
    const TFormObject definition
        = ParseFormDefinition("object F: TForm\n  object L: TLabel\n    OnClick = Handler\n  end\nend\n");
    try {
        // The handler does exist, so the missing event is the only thing left to complain about.
        ReadFormObject(form, definition, {{"Handler", [](TComponent*) {}}});
        FAIL() << "a label took OnClick";
    } catch (const EReadError& error) {
        EXPECT_NE(error.Message().find("OnClick"), std::string::npos) << error.Message();
        EXPECT_NE(error.Message().find("3 行目"), std::string::npos) << error.Message();
    }
}

// Whatever is wrong at a line, the reader or the parser says so in one form,
// the line first.
struct LineFaultCase {
    const char* what;
    const char* text;
    // Most starts end in a blank after the name, so a longer name beginning with the same letters
    // would not match.
    const char* start; // how the message begins
};

class LineFaultTest : public testing::TestWithParam<LineFaultCase> {};

TEST_P(LineFaultTest, BeginsWithTheDefinitionsLine)
{
    TForm form(nullptr);
    try {
        // Parsing happens inside the try here, unlike above, because the missing equals sign is
        // reported by the parser and the other faults by the reader.
        ReadFormObject(form, ParseFormDefinition(GetParam().text), {{"Handler", [](TComponent*) {}}});
        FAIL() << GetParam().what << " was taken";
    } catch (const EReadError& error) {
        // The start is compared, not merely searched for, so nothing may come before the line.
        EXPECT_TRUE(error.Message().starts_with(GetParam().start)) << error.Message();
    }
}

// A child on a label is reported at the label's line, 2, and not at the child's, 3, whereas a name
// taken twice is reported at the second object, on 4.
INSTANTIATE_TEST_SUITE_P(
    Faults, LineFaultTest,
    testing::Values(LineFaultCase{"an unknown property",
                                  "object F: TForm\n  object L: TLabel\n    Colour = 1\n  end\nend\n",
                                  "フォーム定義の 3 行目: プロパティ Colour "},
                    LineFaultCase{"a wrong value",
                                  "object F: TForm\n  object L: TLabel\n    Left = 'ten'\n  end\nend\n",
                                  "フォーム定義の 3 行目: プロパティ Left "},
                    LineFaultCase{"an unknown event",
                                  "object F: TForm\n  object L: TLabel\n    OnClick = Handler\n  end\nend\n",
                                  "フォーム定義の 3 行目: イベント OnClick "},
                    LineFaultCase{"an unknown handler",
                                  "object F: TForm\n  object B: TButton\n    OnClick = Nowhere\n  end\nend\n",
                                  "フォーム定義の 3 行目: メソッド Nowhere "},
                    LineFaultCase{"an unknown class",
                                  "object F: TForm\n  object G: TGadget\n  end\nend\n",
                                  "フォーム定義の 2 行目: クラス TGadget "},
                    LineFaultCase{"a name taken twice",
                                  "object F: TForm\n  object L: TLabel\n  end\n  object L: TButton\n  end\nend\n",
                                  "フォーム定義の 4 行目: コンポーネント名 L "},
                    LineFaultCase{"a child on a label",
                                  "object F: TForm\n  object L: TLabel\n    object M: TLabel\n    end\n  end\nend\n",
                                  "フォーム定義の 2 行目: TLabel "},
                    LineFaultCase{
                        "a missing equals sign", "object F: TForm\n  Left 1\nend\n", "フォーム定義の 2 行目: 「=」"}),
    [](const testing::TestParamInfo<LineFaultCase>& info) { return test_support::TestName(info.param.what); });

} // namespace

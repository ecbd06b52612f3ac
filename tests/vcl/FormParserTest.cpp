/*
 * Checks the parser that turns the text of a form definition into a tree of TFormObject. Each
 * object holds its properties and children in written order, with the line each began on, and each
 * value is a variant holding a number, string, identifier, set or binary block. The parser gives
 * values no meaning: a colour name stays an identifier. The tests go from well-formed text,
 * through each kind of value, to malformed text, which must end in an EReadError naming a line.
 */
#include "tests/vcl/TestSupport.h"

#include "vcl/Exceptions.h"
#include "vcl/FormParser.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using vcl::EReadError;
using vcl::ParseFormDefinition;
using vcl::TFormObject;
using vcl::TFormValue;

// The value of the only property of a one-object definition.
TFormValue ValueOf(const std::string& propertyLine)
{
    const TFormObject root = ParseFormDefinition("object A: TA\n  " + propertyLine + "\nend\n");
    EXPECT_EQ(root.properties.size(), 1u);
    // at() throws if the parser returned no property, where [] would read past the end of the
    // vector.
    return root.properties.at(0).value;
}

// std::get throws when the variant holds another kind, so a string read as an identifier or a
// number fails the test too.
std::string StringOf(const std::string& propertyLine) { return std::get<std::string>(ValueOf(propertyLine).value); }

TEST(FormParser, ReadsObjectsPropertiesAndChildrenInOrderWithTheirLines)
{
    const TFormObject root = ParseFormDefinition("object Form1: TForm1\n"
                                                 "  Left = 396\n"
                                                 "  Font.Height = -12\n"
                                                 "  object Panel1: TPanel\n"
                                                 "    Color = clAqua\n"
                                                 "    object title: TImage\n"
                                                 "    end\n"
                                                 "  end\n"
                                                 "  object Button1: TButton\n"
                                                 "  end\n"
                                                 "end\n");

    EXPECT_EQ(root.name, "Form1");
    EXPECT_EQ(root.className, "TForm1");
    EXPECT_EQ(root.line, 1);
    // The size is asserted and not merely expected, because the lines below index into the vector.
    ASSERT_EQ(root.properties.size(), 2u);
    EXPECT_EQ(root.properties[0].name, "Left");
    EXPECT_EQ(std::get<std::int64_t>(root.properties[0].value.value), 396);
    EXPECT_EQ(root.properties[1].name, "Font.Height");
    EXPECT_EQ(std::get<std::int64_t>(root.properties[1].value.value), -12);
    EXPECT_EQ(root.properties[1].line, 3);

    ASSERT_EQ(root.children.size(), 2u);
    const TFormObject& panel = root.children[0];
    EXPECT_EQ(panel.name, "Panel1");
    EXPECT_EQ(panel.className, "TPanel");
    EXPECT_EQ(panel.line, 4);
    ASSERT_EQ(panel.properties.size(), 1u);
    // The name comes through unresolved. Turning clAqua into a number is left to whoever reads the
    // tree.
    EXPECT_EQ(std::get<TFormValue::Identifier>(panel.properties[0].value.value).name, "clAqua");
    EXPECT_EQ(panel.properties[0].line, 5);
    ASSERT_EQ(panel.children.size(), 1u);
    EXPECT_EQ(panel.children[0].name, "title");
    EXPECT_EQ(panel.children[0].line, 6);
    EXPECT_EQ(root.children[1].name, "Button1");
    // Both end lines of Panel1 and its child are counted: title opens on 6, the ends are on 7 and
    // 8, and Button1 follows on 9.
    EXPECT_EQ(root.children[1].line, 9);
}

struct StringCase {
    // The text after "Caption = ", with its quotes and # codes as a definition has them.
    const char* written;
    std::string value;
};

class FormParserStrings : public testing::TestWithParam<StringCase> {};

TEST_P(FormParserStrings, ReadsQuotesCodesAndJoins)
{
    EXPECT_EQ(StringOf(std::string("Caption = ") + GetParam().written), GetParam().value);
}

// Inside quotes a doubled quote is one quote, so four in a row give a single one. Quoted runs and
// # codes join directly when they touch, while + joins across spaces and line ends. The code 12523
// is 0x30EB, the character ル. The pair 55357 and 56369 is 0xD83D and 0xDC31, which combine to
// 0x1F431, the same character as 128049, and must come out as one four-byte UTF-8 sequence.
INSTANTIATE_TEST_SUITE_P(
    Cases, FormParserStrings,
    testing::Values(StringCase{"''", ""}, StringCase{"'It''s'", "It's"}, StringCase{"''''", "'"},
                    StringCase{"' ルナパ　２００２'", " ルナパ　２００２"}, StringCase{"#65#66", "AB"},
                    StringCase{"'a'#13#10'b'", "a\r\nb"}, StringCase{"#12523'ナパ'", "ルナパ"},
                    StringCase{"#128049", "\xF0\x9F\x90\xB1"},
                    // A character beyond the 16-bit range may come as its two UTF-16 halves.
                    StringCase{"#55357#56369", "\xF0\x9F\x90\xB1"}, StringCase{"'ab' + 'cd'", "abcd"},
                    StringCase{"'ab' +\n    'cd' +\n    #10", "abcd\n"}, StringCase{"'a|b'", "a|b"}));

TEST(FormParser, KeepsCountingLinesAfterAJoinedString)
{
    const TFormObject root = ParseFormDefinition("object A: TA\n"
                                                 "  Caption = 'one' +\n"
                                                 "    'two'\n"
                                                 "  Hint = 'three'\n"
                                                 "end\n");
    ASSERT_EQ(root.properties.size(), 2u);
    EXPECT_EQ(root.properties[1].line, 4);
}

TEST(FormParser, ReadsSets)
{
    EXPECT_TRUE(std::get<TFormValue::Set>(ValueOf("Font.Style = []").value).members.empty());
    EXPECT_EQ(std::get<TFormValue::Set>(ValueOf("Font.Style = [fsBold, fsItalic]").value).members,
              (std::vector<std::string>{"fsBold", "fsItalic"}));
    // Blanks may stand on either side of a comma and inside the brackets without becoming part of
    // a member's name.
    EXPECT_EQ(std::get<TFormValue::Set>(ValueOf("Anchors = [ akLeft ,akTop ]").value).members,
              (std::vector<std::string>{"akLeft", "akTop"}));
}

TEST(FormParser, ReadsBinaryBlocksAcrossLinesInEitherCase)
{
    EXPECT_TRUE(std::get<TFormValue::Binary>(ValueOf("Picture.Data = {}").value).empty());
    const TFormObject root = ParseFormDefinition("object A: TA\n"
                                                 "  Picture.Data = {\n"
                                                 "    0A1B\n"
                                                 "    2c3D FF}\n"
                                                 "  Left = 1\n"
                                                 "end\n");
    ASSERT_EQ(root.properties.size(), 2u);
    // The digits are paired in order, with blanks and line ends between pairs skipped: 0A1B, then
    // 2c3D and FF, make five bytes.
    EXPECT_EQ(std::get<TFormValue::Binary>(root.properties[0].value.value),
              TFormValue::Binary(std::vector<std::uint8_t>{0x0A, 0x1B, 0x2C, 0x3D, 0xFF}));
    EXPECT_EQ(root.properties[1].line, 5);
}

struct MalformedCase {
    const char* what;
    const char* text;
    // Where the parser notices the fault, which may be below the line where the mistake began.
    int line;
};

class FormParserMalformed : public testing::TestWithParam<MalformedCase> {};

TEST_P(FormParserMalformed, FailsWithAReadErrorNamingTheLine)
{
    // Other exception types are not caught here, so they fail the test instead of passing as a
    // read error.
    try {
        ParseFormDefinition(GetParam().text);
        FAIL() << "no error for " << GetParam().what;
    } catch (const EReadError& error) {
        // The space before the number keeps a shorter number from matching the tail of a longer
        // one: " 2 行目" is not found in " 12 行目".
        EXPECT_NE(error.Message().find(" " + std::to_string(GetParam().line) + " 行目"), std::string::npos)
            << error.Message();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FormParserMalformed,
    testing::Values(MalformedCase{"empty text", "", 1}, MalformedCase{"no object", "thing A: TA\nend\n", 1},
                    MalformedCase{"no colon", "object A TA\nend\n", 1},
                    MalformedCase{"no class", "object A:\n\n  =\nend\n", 3},
                    MalformedCase{"no equals sign", "object A: TA\n  Left 1\nend\n", 2},
                    MalformedCase{"no value", "object A: TA\n  Left = ?\nend\n", 2},
                    MalformedCase{"a dot before the name", "object A: TA\n  .Left = 1\nend\n", 2},
                    MalformedCase{"a minus sign alone", "object A: TA\n  Left = -\nend\n", 2},
                    MalformedCase{"a number too large", "object A: TA\n  Left = 99999999999999999999\nend\n", 2},
                    MalformedCase{"an open string", "object A: TA\n  Caption = 'abc\nend\n", 2},
                    MalformedCase{"a string open at the end", "object A: TA\n  Caption = 'abc", 2},
                    MalformedCase{"a code beyond Unicode", "object A: TA\n  Caption = #1114112\nend\n", 2},
                    MalformedCase{"a lone high surrogate", "object A: TA\n  Caption = #55357'x'\nend\n", 2},
                    MalformedCase{"a lone low surrogate", "object A: TA\n  Caption = #56369\nend\n", 2},
                    MalformedCase{"a negative code", "object A: TA\n  Caption = #-1\nend\n", 2},
                    MalformedCase{"a join to a number", "object A: TA\n  Caption = 'a' +\n    12\nend\n", 3},
                    MalformedCase{"a set without comma", "object A: TA\n  Font.Style = [fsBold fsItalic]\nend\n", 2},
                    MalformedCase{"an open set", "object A: TA\n  Font.Style = [fsBold,", 2},
                    MalformedCase{"an odd binary block", "object A: TA\n  Picture.Data = {ABC}\nend\n", 2},
                    MalformedCase{"a letter in a binary block", "object A: TA\n  Picture.Data = {AG}\nend\n", 2},
                    MalformedCase{"an open binary block", "object A: TA\n  Picture.Data = {AB", 2},
                    MalformedCase{
                        "a property after the children", "object A: TA\n  object B: TB\n  end\n  Left = 1\nend\n", 4},
                    MalformedCase{"a missing end", "object A: TA\n  Left = 1\n  object B: TB\n  end", 4},
                    MalformedCase{"a missing inner end", "object A: TA\n  object B: TB\n    Left = 1\nend", 4},
                    MalformedCase{"an extra end", "object A: TA\nend\nend\n", 3},
                    MalformedCase{"a second root", "object A: TA\nend\nobject B: TB\nend\n", 3}),
    [](const testing::TestParamInfo<MalformedCase>& info) { return test_support::TestName(info.param.what); });

} // namespace

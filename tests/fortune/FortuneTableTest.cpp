/*
 * Pins the eight fortunes of the table in two independent ways. The parameterised suite measures
 * each message: its characters, its Windows-932 bytes, its line count, the spaces each line begins
 * with and its empty lines. The plain tests then compare hints and messages with literal copies
 * and check numbers, pictures, font flags and the out-of-range errors. Conversions go through the
 * C library's iconv, and the space-building helpers make the invisible runs in the literals
 * countable.
 */
#include "fortune/FortuneTable.h"

#include <gtest/gtest.h>

#include <iconv.h>

#include <cerrno>
#include <initializer_list>
#include <memory>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace fortune {
namespace {

// Three bytes in UTF-8, so code that steps over it or repeats it must work with the whole string
// and never with a single char.
constexpr std::string_view ideographicSpace = "\u3000";

// Converts with the C library's iconv; nothing when a character has no code in
// the target encoding.
std::optional<std::string> Converted(const std::string& text, const char* to, const char* from)
{
    // iconv_open takes the target first and the source second. It reports failure with the value
    // -1 and not with null.
    const iconv_t descriptor = iconv_open(to, from);
    if (descriptor == reinterpret_cast<iconv_t>(-1))
        throw std::runtime_error(std::string("iconv cannot convert to ") + to);
    // Closes the descriptor on either return below. It is made after the check, so that the
    // failure value is never passed to iconv_close.
    const std::unique_ptr<void, int (*)(iconv_t)> closer(descriptor, iconv_close);

    // iconv wants a pointer to non-const input and moves it along, so it works on a copy.
    std::string input = text;
    // Four bytes for each input byte is enough even for UTF-32, so the output cannot run out of
    // room: 3 bytes of input get 28.
    std::string output(4 * text.size() + 16, '\0');
    char* in = input.data();
    char* out = output.data();
    std::size_t inLeft = input.size();
    std::size_t outLeft = output.size();
    // The result counts characters replaced by an approximation, and is -1 cast to size_t on an
    // error. Both are nonzero, so a merely similar character is refused just like an impossible
    // one.
    const std::size_t irreversible = iconv(descriptor, &in, &inLeft, &out, &outLeft);
    if (irreversible != 0 || inLeft != 0)
        return std::nullopt;
    // outLeft is the room not used. One kanji of 3 UTF-8 bytes becomes 2 bytes in Windows-932: 28
    // minus 26 left gives 2.
    output.resize(output.size() - outLeft);
    return output;
}

std::optional<std::string> InWindows932(const std::string& utf8) { return Converted(utf8, "CP932", "UTF-8"); }

std::size_t CharacterCount(const std::string& utf8)
{
    // Naming the byte order keeps iconv from writing a byte order mark, which would count as one
    // more character. Each code point then takes exactly 4 bytes, line feeds included.
    const std::optional<std::string> utf32 = Converted(utf8, "UTF-32LE", "UTF-8");
    if (!utf32)
        throw std::invalid_argument("not UTF-8");
    return utf32->size() / 4;
}

// Gives one line more than there are line feeds, so an empty text is one empty line and a final
// feed adds an empty last line. "a", feed, feed, "b" gives "a", "" and "b".
std::vector<std::string> LinesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    lines.push_back(text.substr(start));
    return lines;
}

// The spaces a line begins with, as runs: "I2 S5" is two U+3000 then five U+0020.
std::string IndentOf(std::string_view line)
{
    std::string runs;
    // Matches neither 'S' nor 'I', so the first space always starts a run; the count of 0 keeps
    // closeRun from writing anything for it.
    char kind = 0;
    int count = 0;
    auto closeRun = [&] {
        if (count > 0)
            runs += (runs.empty() ? "" : " ") + std::string(1, kind) + std::to_string(count);
    };
    while (!line.empty()) {
        char next;
        if (line.starts_with(' '))
            next = 'S';
        else if (line.starts_with(ideographicSpace))
            next = 'I';
        else
            break;
        // A change of kind writes out the finished run. One U+3000 and five ordinary spaces give
        // "I1" at the sixth character's predecessor, the first ordinary space, and "S5" after the
        // loop.
        if (next != kind) {
            closeRun();
            kind = next;
            count = 0;
        }
        ++count;
        line.remove_prefix(next == 'S' ? 1 : ideographicSpace.size());
    }
    // The last run has no change of kind after it, so it is written here. A line without leading
    // spaces gives an empty string.
    closeRun();
    return runs;
}

struct TTextCase {
    int number;
    std::size_t characters;
    // A check on the character count: text 8 has 30 characters of two bytes and one line feed, so
    // 31 characters make 61 bytes.
    std::size_t windows932Bytes;
    std::vector<std::string> indents; // one per line
    std::vector<int> emptyLines;      // numbered from 1
};

void PrintTo(const TTextCase& c, std::ostream* out) { *out << "text " << c.number; }

class FortuneTextTest : public testing::TestWithParam<TTextCase> {};

TEST_P(FortuneTextTest, HasItsLengthInCharactersAndInWindows932)
{
    const TTextCase& c = GetParam();
    const std::string& text = FortuneOfNumber(c.number).text;
    EXPECT_EQ(CharacterCount(text), c.characters);

    const std::optional<std::string> encoded = InWindows932(text);
    // Must stop the test on failure, since the lines below dereference the result.
    ASSERT_TRUE(encoded) << "a character has no Windows-932 code";
    EXPECT_EQ(encoded->size(), c.windows932Bytes);
    // Back again unchanged: no look-alike (a wave dash for the fullwidth tilde)
    // that Windows-932 would silently turn into another character.
    EXPECT_EQ(Converted(*encoded, "UTF-8", "CP932"), text);
}

TEST_P(FortuneTextTest, HasItsLinesAndTheirSpacesInPlace)
{
    const TTextCase& c = GetParam();
    const std::string& text = FortuneOfNumber(c.number).text;
    // LinesOf splits at line feeds only and would leave a carriage return at the end of a line.
    EXPECT_EQ(text.find('\r'), std::string::npos);

    const std::vector<std::string> lines = LinesOf(text);
    // The loop indexes c.indents by line, so a wrong number of lines must end the test first.
    ASSERT_EQ(lines.size(), c.indents.size());
    std::vector<int> emptyLines;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(IndentOf(lines[i]), c.indents[i]) << "line " << i + 1;
        if (lines[i].empty())
            emptyLines.push_back(static_cast<int>(i) + 1);
    }
    EXPECT_EQ(emptyLines, c.emptyLines);
}

INSTANTIATE_TEST_SUITE_P(EightFortunes, FortuneTextTest,
                         testing::Values(TTextCase{1, 61, 111, {"I1", "", "", "", "I1 S5 I1 S2 I13"}, {3, 4}},
                                         TTextCase{2, 53, 95, {"I1", "", "", "", "I1 S5 I1 S2 I13"}, {2, 3, 4}},
                                         TTextCase{3, 108, 204, {"", "", "", "", "I1 S5 I1 S2 I14"}, {4}},
                                         TTextCase{4, 91, 170, {"I1", "", "", "", "I1 S5 I1 S2 I14"}, {4}},
                                         TTextCase{5, 94, 176, {"", "", "", "", "I1 S5 I1 S2 I14"}, {}},
                                         TTextCase{6, 103, 191, {"I1", "", "", "", "S5 I1 S2 I24"}, {4}},
                                         TTextCase{7, 84, 153, {"I1", "I2", "I3", "", "S5 I1 S2 I24"}, {4}},
                                         TTextCase{8, 31, 61, {"I1", ""}, {}}),
                         [](const testing::TestParamInfo<TTextCase>& info) {
                             return "Text" + std::to_string(info.param.number);
                         });

// Runs of spaces as the credit lines spell them: ideographic (U+3000) and ordinary.
std::string Ideographic(int count)
{
    // The string constructor that repeats a character takes a single char, hence the loop.
    // Ideographic(2) is 6 bytes long.
    std::string run;
    for (int i = 0; i < count; ++i)
        run += ideographicSpace;
    return run;
}

std::string Ordinary(int count) { return std::string(std::size_t(count), ' '); }

// Lines joined by single line feeds.
std::string Lines(std::initializer_list<std::string> lines)
{
    std::string text;
    for (const std::string& line : lines) {
        // Compares addresses and not contents, so empty lines keep their feeds too: "a", "" and ""
        // give "a" and two feeds.
        if (&line != lines.begin())
            text += '\n';
        text += line;
    }
    return text;
}

struct TLiteralCase {
    int number;
    std::string hint;
    std::string text;
};

// Every hint and message as the user reads it, character for character.
TEST(FortuneTableTest, HoldsTheHintsAndMessagesExactly)
{
    // The same run that the measured cases spell "I1 S5 I1 S2 I13".
    const std::string credit13 = Ideographic(1) + Ordinary(5) + Ideographic(1) + Ordinary(2) + Ideographic(13);
    const std::string credit14 = Ideographic(1) + Ordinary(5) + Ideographic(1) + Ordinary(2) + Ideographic(14);
    // Unlike the other two, this run begins with ordinary spaces, as "S5 I1 S2 I24" does for texts
    // 6 and 7.
    const std::string credit24 = Ordinary(5) + Ideographic(1) + Ordinary(2) + Ideographic(24);
    const std::string mamedanuki = "（提供" + Ideographic(1) + "豆狸 凪さん）";
    const TLiteralCase cases[] = {
        {1,
         "まこちゃん♀(アメリカンショートヘアー)",
         Lines({Ideographic(1) + "買ったばかりのポーチにネコキックされても怒ら",
                "ない。",
                "",
                "",
                credit13 + "（提供" + Ideographic(1) + "ぴのさん）"})},
        {2,
         "ぽんた♂＆みるく♀(雑種とチンチラシルバー)",
         Lines({Ideographic(1) + "いつまでも仲良く一緒にいようね。",
                "",
                "",
                "",
                credit13 + "（提供" + Ideographic(1) + "ぽるかさん）"})},
        {3,
         "ミック",
         Lines({"街で猫を見かけたら、足を止めて声をかけましょう。",
                "頭をスリスリしてくるのは、幸運を分けてくれている証。",
                "受け止めて、こちらからも愛撫しましょう。",
                "",
                credit14 + mamedanuki})},
        {4,
         "ちび",
         Lines({Ideographic(1) + "お昼寝中の猫の前では、興奮させる様な動きは禁物",
                "です。精神的にも肉体的にも、リラックスさせてあげま",
                "しょう。",
                "",
                credit14 + mamedanuki})},
        {5,
         "父ちゃん",
         Lines({"どっかり、だら～、な猫を見ると、",
                "平和をつくづく感じます。",
                "横に座って、",
                "お茶でも飲みながら、話しかけてあげて下さい。",
                credit14 + mamedanuki})},
        {6,
         "モルダー",
         Lines({Ideographic(1) + "エサを欲しがるのは、元気な証拠。",
                "疲れた大人達や、寂しそうな子供達に元気を分けてあ",
                "げる為に、猫達には沢山のエサが必要です。",
                "",
                credit24 + "（Ruvo）"})},
        {7,
         "スカリー",
         Lines({Ideographic(1) + "猫と目があったら、",
                Ideographic(2) + "優しく声を掛けてあげて。",
                Ideographic(3) + "猫だって優しい声は大好きです。",
                "",
                credit24 + "（Ruvo）"})},
        {8, "", Lines({Ideographic(1) + "今日は猫の機嫌が悪いみたい。", "明日は仲良くしてくれるかなぁ？"})},
    };
    for (const TLiteralCase& c : cases) {
        SCOPED_TRACE(c.number);
        EXPECT_EQ(FortuneOfNumber(c.number).hint, c.hint);
        EXPECT_EQ(FortuneOfNumber(c.number).text, c.text);
    }
}

TEST(FortuneTableTest, HoldsTheEightFortunesInNumberOrder)
{
    // Bound by reference, because the loop compares addresses: FortuneOfNumber must return the
    // table's own entry, number 1 at index 0, and a copy would have another address.
    const auto& table = FortuneTable();
    for (int number = 1; number <= 8; ++number) {
        SCOPED_TRACE(number);
        const TFortune& fortune = FortuneOfNumber(number);
        EXPECT_EQ(&fortune, &table[number - 1]);
        EXPECT_EQ(fortune.number, number);
        EXPECT_EQ(ControlName(fortune.picture), "Image" + std::to_string(number));
        EXPECT_EQ(fortune.smallFont, number >= 3 && number <= 7);
    }
    // The numbers just outside 1 to 8 must throw and not reach past the table.
    EXPECT_THROW(FortuneOfNumber(0), std::out_of_range);
    EXPECT_THROW(FortuneOfNumber(9), std::out_of_range);
}

TEST(FortuneTableTest, HintsNameTheCatsInWindows932)
{
    for (const TFortune& fortune : FortuneTable()) {
        SCOPED_TRACE(fortune.number);
        EXPECT_EQ(fortune.hint.empty(), fortune.number == 8); // Image8 shows no cat
        const std::optional<std::string> encoded = InWindows932(fortune.hint);
        ASSERT_TRUE(encoded);
        EXPECT_EQ(Converted(*encoded, "UTF-8", "CP932"), fortune.hint);
    }
    // The breeds stand in ASCII parentheses; only the credit lines use fullwidth ones.
    for (int number : {1, 2}) {
        const std::string& hint = FortuneOfNumber(number).hint;
        EXPECT_NE(hint.find('('), std::string::npos);
        EXPECT_TRUE(hint.ends_with(')'));
        // The fullwidth parenthesis takes several bytes in UTF-8, so it is searched for as a
        // string, unlike the ASCII one above.
        EXPECT_EQ(hint.find("（"), std::string::npos);
    }
}

} // namespace
} // namespace fortune

/*
 * Turns the text of a form definition into a tree of objects, properties and values, by recursive
 * descent over one cursor. ParseObject calls itself for nested objects and ParseProperty for the
 * lines before them, and ParseValue picks a reader from the value's first character. They share
 * the position and the line number, which must move together: each newline passed is counted once,
 * for the lines kept in the tree and named in errors. The first error throws EReadError, so no
 * partial tree comes back.
 */
#include "vcl/FormParser.h"

#include "vcl/Exceptions.h"
#include "vcl/Messages.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>

namespace vcl {
namespace {

class FormParser {
public:
    explicit FormParser(std::string_view text) : text_(text) {}

    TFormObject ParseRoot()
    {
        TFormObject root = ParseObject(1);
        SkipSpace();
        if (!AtEnd())
            Fail(kTextAfterLastEnd);
        return root;
    }

private:
    // The line named is the one the cursor has reached, which after SkipSpace is that of the next
    // token.
    [[noreturn]] void Fail(std::string_view what) const { throw EReadError(AtDefinitionLine(line_, what)); }

    bool AtEnd() const { return pos_ >= text_.size(); }
    // The '\0' at the end matches none of the characters the callers look for, so they can compare
    // without a bounds check.
    char Peek() const { return AtEnd() ? '\0' : text_[pos_]; }

    void SkipSpace()
    {
        while (!AtEnd() && std::isspace(static_cast<unsigned char>(Peek()))) {
            if (Peek() == '\n')
                ++line_;
            ++pos_;
        }
    }

    static bool IsNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

    // A dot is taken only after the first character, so Font.Height is one name while .Height is
    // refused.
    std::string ReadName()
    {
        SkipSpace();
        const std::size_t start = pos_;
        while (!AtEnd() && (IsNameChar(Peek()) || (Peek() == '.' && pos_ > start)))
            ++pos_;
        if (pos_ == start)
            Fail(kNameExpected);
        return std::string(text_.substr(start, pos_ - start));
    }

    void Expect(char c)
    {
        SkipSpace();
        if (Peek() != c)
            Fail(Expected(std::string(1, c)));
        ++pos_;
    }

    // Looks at the next word without taking it.
    std::string PeekWord()
    {
        // The space is consumed even so; only the word is left for ReadName.
        SkipSpace();
        std::size_t end = pos_;
        while (end < text_.size() && IsNameChar(text_[end]))
            ++end;
        return std::string(text_.substr(pos_, end - pos_));
    }

    TFormObject ParseObject(int depth)
    {
        SkipSpace();
        TFormObject object;
        object.line = line_;
        if (PeekWord() != "object")
            Fail(Expected("object"));
        // The root has depth 1, so level 64 passes and level 65 is refused before it can recurse
        // further.
        if (depth > kMaxFormNesting)
            Fail(NestedTooDeep(kMaxFormNesting));
        ReadName();
        object.name = ReadName();
        Expect(':');
        object.className = ReadName();
        for (;;) {
            SkipSpace();
            if (AtEnd())
                Fail(EndMissing(object.name));
            const std::string word = PeekWord();
            if (word == "end") {
                ReadName();
                return object;
            }
            // Children close the property list: once one has been read, only another object or end
            // may follow.
            if (word == "object")
                object.children.push_back(ParseObject(depth + 1));
            else if (!object.children.empty())
                Fail(PropertyAfterChildren(word, object.name));
            else
                object.properties.push_back(ParseProperty());
        }
    }

    TFormProperty ParseProperty()
    {
        TFormProperty property;
        property.line = line_;
        property.name = ReadName();
        Expect('=');
        property.value = ParseValue();
        return property;
    }

    TFormValue ParseValue()
    {
        SkipSpace();
        TFormValue value;
        value.line = line_;
        const char c = Peek();
        // Digits are also name characters, so numbers are tried before identifiers. At the end of
        // the text c is '\0' and reaches Fail.
        if (c == '\'' || c == '#')
            value.value = ParseString();
        else if (c == '-' || std::isdigit(static_cast<unsigned char>(c)))
            value.value = ParseInteger();
        else if (c == '[')
            value.value = ParseSet();
        else if (c == '{')
            value.value = ParseBinary();
        else if (IsNameChar(c))
            value.value = TFormValue::Identifier{ReadName()};
        else
            Fail(kValueExpected);
        return value;
    }

    std::int64_t ParseInteger()
    {
        const std::size_t start = pos_;
        if (Peek() == '-')
            ++pos_;
        while (!AtEnd() && std::isdigit(static_cast<unsigned char>(Peek())))
            ++pos_;
        std::int64_t number = 0;
        // from_chars takes the minus sign itself. A lone minus, a '#' without digits or a number
        // beyond 64 bits comes back as an error.
        const auto [end, error] = std::from_chars(text_.data() + start, text_.data() + pos_, number);
        if (error != std::errc() || end != text_.data() + pos_)
            Fail(kIntegerExpected);
        return number;
    }

    // The first byte tells the length and each further one carries six bits: 0xE9 becomes C3 A9,
    // and 0x20AC becomes E2 82 AC.
    static void AppendUtf8(std::string& out, std::uint32_t code)
    {
        if (code < 0x80) {
            out += char(code);
        } else if (code < 0x800) {
            out += char(0xC0 | (code >> 6));
            out += char(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            out += char(0xE0 | (code >> 12));
            out += char(0x80 | ((code >> 6) & 0x3F));
            out += char(0x80 | (code & 0x3F));
        } else {
            out += char(0xF0 | (code >> 18));
            out += char(0x80 | ((code >> 12) & 0x3F));
            out += char(0x80 | ((code >> 6) & 0x3F));
            out += char(0x80 | (code & 0x3F));
        }
    }

    std::uint32_t ParseCharacterCode()
    {
        ++pos_;
        const std::int64_t code = ParseInteger();
        // Checked while still 64 bits wide, since narrowing first would turn -1 or a huge number
        // into another code.
        if (code < 0 || code > 0x10FFFF)
            Fail(kCharacterCodeOutOfRange);
        return std::uint32_t(code);
    }

    // "#code", or a character beyond 16 bits as the two codes of its UTF-16
    // surrogate pair; half a pair is no character.
    std::uint32_t ParseCharacter()
    {
        const std::uint32_t code = ParseCharacterCode();
        if (code >= 0xDC00 && code <= 0xDFFF)
            Fail(kHalfSurrogatePair);
        if (code < 0xD800 || code > 0xDBFF)
            return code;
        // The second code must follow at once; zero stands for its absence and fails the range
        // test.
        const std::uint32_t low = Peek() == '#' ? ParseCharacterCode() : 0;
        if (low < 0xDC00 || low > 0xDFFF)
            Fail(kHalfSurrogatePair);
        // Each half carries ten bits: #55357#56832 is 0xD83D and 0xDE00, so 0x10000 + 0xF400 +
        // 0x200 gives 0x1F600.
        return 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
    }

    std::string ParseString()
    {
        std::string text;
        for (;;) {
            if (Peek() == '\'') {
                ++pos_;
                for (;;) {
                    // A quoted piece cannot cross lines, so this loop has no newline to count.
                    if (AtEnd() || Peek() == '\n')
                        Fail(kStringNotClosed);
                    if (Peek() == '\'') {
                        ++pos_;
                        // A second quote stands for a literal one and is appended below: 'it''s'
                        // gives it's.
                        if (Peek() != '\'')
                            break;
                    }
                    text += Peek();
                    ++pos_;
                }
            } else if (Peek() == '#') {
                AppendUtf8(text, ParseCharacter());
            } else {
                // Pieces may also be joined across lines with "+".
                const std::size_t mark = pos_;
                const int markLine = line_;
                SkipSpace();
                if (Peek() != '+') {
                    // Without a plus the string ended before this space. Position and line go back
                    // together, or its newlines would be counted twice.
                    pos_ = mark;
                    line_ = markLine;
                    return text;
                }
                ++pos_;
                SkipSpace();
                if (Peek() != '\'' && Peek() != '#')
                    Fail(kStringExpectedAfterPlus);
            }
        }
    }

    TFormValue::Set ParseSet()
    {
        ++pos_;
        TFormValue::Set set;
        SkipSpace();
        if (Peek() == ']') {
            ++pos_;
            return set;
        }
        for (;;) {
            // A name is required after each comma, so [fsBold,] is refused although [] is an empty
            // set.
            set.members.push_back(ReadName());
            SkipSpace();
            if (Peek() == ']') {
                ++pos_;
                return set;
            }
            Expect(',');
        }
    }

    static std::optional<int> HexDigit(char c)
    {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return std::nullopt;
    }

    // The "C" locale's white space, without a library call per character.
    static bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

    // Pictures are most of a definition's text: their digits are read in one tight loop,
    // into room set aside up to the closing brace.
    TFormValue::Binary ParseBinary()
    {
        ++pos_;
        std::vector<std::uint8_t> bytes;
        // Two digits make a byte, so half the span is enough. Without a closing brace find gives
        // npos, and the text size bounds the reserve.
        bytes.reserve((std::min(text_.find('}', pos_), text_.size()) - pos_) / 2);
        // Holds the first digit of a pair, across spaces and line breaks, until the second
        // arrives: A then 1 gives 0xA1. -1 means none is waiting.
        int high = -1;
        for (;; ++pos_) {
            if (AtEnd())
                Fail(kBinaryNotClosed);
            const char c = text_[pos_];
            if (const std::optional<int> digit = HexDigit(c)) {
                if (high < 0) {
                    high = *digit;
                } else {
                    bytes.push_back(std::uint8_t(high << 4 | *digit));
                    high = -1;
                }
            } else if (c == '}') {
                break;
            } else if (IsSpace(c)) {
                if (c == '\n')
                    ++line_;
            } else {
                Fail(kHexDigitExpected);
            }
        }
        ++pos_;
        // A digit left without its partner, as in {0A1}, is refused rather than padded.
        if (high >= 0)
            Fail(kOddHexDigits);
        return bytes;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    int line_ = 1;
};

} // namespace

TFormObject ParseFormDefinition(std::string_view text) { return FormParser(text).ParseRoot(); }

} // namespace vcl

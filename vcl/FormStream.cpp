/*
 * Turns a form definition tree into bytes and back. The writer walks the tree depth first and
 * appends to one buffer; the reader takes the same items in the same order with a single position,
 * so a change to one half needs its match in the other. The reader checks counts, names, tags and
 * line numbers as it meets them and reports what it refuses as an EReadError. The zero bytes
 * before a binary block depend on its offset from the start of the stream, signature included, so
 * both halves compute them with one helper.
 */
#include "vcl/FormStream.h"

#include "vcl/Exceptions.h"
#include "vcl/Messages.h"

#include <algorithm>
#include <limits>
#include <string>

namespace vcl {
namespace {

// These values are stored in the stream, so renumbering one makes existing streams unreadable.
// ReadValue accepts a tag by the range from kInteger to kBinary, so they must stay contiguous.
enum Tag : std::uint8_t {
    kInteger = 1,
    kString = 2,
    kIdentifier = 3,
    kSet = 4,
    kBinary = 5,
};

// Written as ASCII ranges, so the answer does not depend on the locale and the bytes of a
// multi-byte UTF-8 character are refused.
bool IsNameChar(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

// A name as the text writes one: name characters, and dots after the first.
bool IsName(std::string_view name)
{
    // The empty test must come first, as front() needs a character. "Picture.Data" passes, ".Data"
    // fails on its first character, and a leading digit is accepted.
    return !name.empty() && IsNameChar(name.front())
           && std::ranges::all_of(name, [](char c) { return IsNameChar(c) || c == '.'; });
}

// Zero bytes before a binary block of length bytes at offset, so that the block ends on a
// 4-byte boundary of the stream. A bitmap's rows end its file and are whole multiples of 4
// bytes: they come out on 4-byte boundaries too, where the picture can draw them in place.
std::size_t BinaryPadding(std::size_t offset, std::size_t length) { return (4 - (offset + length) % 4) % 4; }

class StreamWriter {
public:
    std::vector<std::uint8_t> Finish(const TFormObject& root)
    {
        // The signature goes in before the root because padding is counted from the first byte of
        // the stream.
        bytes_.assign(kFormStreamSignature.begin(), kFormStreamSignature.end());
        WriteObject(root);
        return std::move(bytes_);
    }

private:
    // Seven bits to a byte, lowest first, the top bit set while more follow. 300 is written as AC
    // 02: its low seven bits are 2C, marked with 80, and 2 remains.
    void WriteNumber(std::uint64_t number)
    {
        // The body runs at least once, so zero still takes one byte.
        do {
            const auto low = std::uint8_t(number & 0x7F);
            number >>= 7;
            bytes_.push_back(number ? low | 0x80 : low);
        } while (number);
    }

    // The length counts bytes, not characters, and nothing ends the text, so it may hold zero
    // bytes.
    void WriteText(std::string_view text)
    {
        WriteNumber(text.size());
        bytes_.insert(bytes_.end(), text.begin(), text.end());
    }

    void WriteObject(const TFormObject& object)
    {
        // Lines must not be negative: -1 would widen to a huge unsigned number, which ReadLine
        // refuses.
        WriteNumber(std::uint64_t(object.line));
        WriteText(object.name);
        WriteText(object.className);
        WriteNumber(object.properties.size());
        for (const TFormProperty& property : object.properties) {
            WriteNumber(std::uint64_t(property.line));
            WriteText(property.name);
            WriteValue(property.value);
        }
        WriteNumber(object.children.size());
        for (const TFormObject& child : object.children)
            WriteObject(child);
    }

    void WriteValue(const TFormValue& value)
    {
        // Tag and line come before the contents of each kind of value, so every branch calls this
        // first.
        const auto tag = [this, &value](Tag kind) {
            bytes_.push_back(kind);
            WriteNumber(std::uint64_t(value.line));
        };
        if (const auto* number = std::get_if<std::int64_t>(&value.value)) {
            tag(kInteger);
            // Zigzag: small negative numbers stay as short as small positive ones.
            WriteNumber((std::uint64_t(*number) << 1) ^ std::uint64_t(*number >> 63));
        } else if (const auto* text = std::get_if<std::string>(&value.value)) {
            tag(kString);
            WriteText(*text);
        } else if (const auto* identifier = std::get_if<TFormValue::Identifier>(&value.value)) {
            tag(kIdentifier);
            WriteText(identifier->name);
        } else if (const auto* set = std::get_if<TFormValue::Set>(&value.value)) {
            tag(kSet);
            WriteNumber(set->members.size());
            for (const std::string& member : set->members)
                WriteText(member);
        } else {
            // std::get throws std::bad_variant_access for any other alternative, so a new kind of
            // value needs its own branch above.
            const auto& binary = std::get<TFormValue::Binary>(value.value);
            tag(kBinary);
            WriteNumber(binary.size());
            // The length is already written, so bytes_.size() is the offset the reader will pad
            // from. At offset 10 a block of 5 bytes would end at 15; one zero byte makes it end at
            // 16. resize() fills with the zeros the reader insists on.
            bytes_.resize(bytes_.size() + BinaryPadding(bytes_.size(), binary.size()));
            bytes_.insert(bytes_.end(), binary.begin(), binary.end());
        }
    }

    std::vector<std::uint8_t> bytes_;
};

class StreamReader {
public:
    explicit StreamReader(const SharedBytes& stream) : stream_(stream), bytes_(stream.Span()) {}

    TFormObject ReadRoot()
    {
        // Tested while pos_ is still 0, so a wrong signature is reported at byte 1.
        if (!IsFormStream(bytes_))
            Fail(kStreamSignatureExpected);
        pos_ = kFormStreamSignature.size();
        TFormObject root = ReadObject(1);
        if (pos_ != bytes_.size())
            Fail(kBytesAfterRoot);
        return root;
    }

private:
    // Names the byte where the item that is wrong begins, counted from 1.
    [[noreturn]] void Fail(std::string_view what, std::size_t at) const
    {
        throw EReadError(AtStreamByte(at + 1, what));
    }
    // For an item that begins at pos_. Callers that have already read past its beginning save that
    // position and pass it.
    [[noreturn]] void Fail(std::string_view what) const { Fail(what, pos_); }

    // Cannot wrap round: each step forward is checked against the end first, so pos_ never passes
    // it.
    std::size_t Remaining() const { return bytes_.size() - pos_; }

    std::uint8_t ReadByte()
    {
        if (pos_ >= bytes_.size())
            Fail(kStreamEndsEarly);
        return bytes_[pos_++];
    }

    std::uint64_t ReadNumber()
    {
        const std::size_t start = pos_;
        std::uint64_t number = 0;
        for (int shift = 0;; shift += 7) {
            const std::uint8_t byte = ReadByte();
            // Nine bytes carry 63 bits, so the tenth has room for one. A larger byte would lose
            // bits or, with its top bit set, ask for an eleventh and a shift past the width of the
            // number.
            if (shift == 63 && byte > 1)
                Fail(kNumberPast64Bits, start);
            number |= std::uint64_t(byte & 0x7F) << shift;
            if (!(byte & 0x80))
                return number;
        }
    }

    int ReadLine()
    {
        const std::size_t start = pos_;
        const std::uint64_t line = ReadNumber();
        // Compared before narrowing, so the cast to int keeps the value.
        if (line > std::uint64_t(std::numeric_limits<int>::max()))
            Fail(kLineNumberOutOfRange, start);
        return int(line);
    }

    // A count or length, each of whose items takes at least one byte of what is left.
    std::size_t ReadCount()
    {
        const std::size_t start = pos_;
        const std::uint64_t count = ReadNumber();
        // Remaining() no longer includes the count itself. With 10 bytes left, a count of 11 is
        // refused here, before a caller allocates for it or moves pos_ by it.
        if (count > Remaining())
            Fail(kCountPastEnd, start);
        return std::size_t(count);
    }

    std::string ReadText()
    {
        const std::size_t length = ReadCount();
        std::string text(reinterpret_cast<const char*>(bytes_.data() + pos_), length);
        pos_ += length;
        return text;
    }

    std::string ReadName()
    {
        // Saved before the length is read, so a bad name is reported at its length byte.
        const std::size_t start = pos_;
        std::string name = ReadText();
        if (!IsName(name))
            Fail(kNameExpected, start);
        return name;
    }

    TFormObject ReadObject(int depth)
    {
        // Bounds the recursion, and with it the stack. The root is depth 1, so exactly
        // kMaxFormNesting levels are accepted.
        if (depth > kMaxFormNesting)
            Fail(NestedTooDeep(kMaxFormNesting));
        TFormObject object;
        object.line = ReadLine();
        object.name = ReadName();
        object.className = ReadName();
        // Items are made as they are read, so a count that claims more than the stream holds
        // costs no more than the stream.
        for (std::size_t count = ReadCount(); count > 0; --count) {
            // The reference holds for this pass, since nothing else is added to the properties
            // until the next.
            TFormProperty& property = object.properties.emplace_back();
            property.line = ReadLine();
            property.name = ReadName();
            property.value = ReadValue();
        }
        for (std::size_t count = ReadCount(); count > 0; --count)
            object.children.push_back(ReadObject(depth + 1));
        return object;
    }

    TFormValue ReadValue()
    {
        TFormValue value;
        const std::size_t start = pos_;
        const std::uint8_t tag = ReadByte();
        // Refused before the switch, which therefore needs no default.
        if (tag < kInteger || tag > kBinary)
            Fail(UnknownValueTag(tag), start);
        value.line = ReadLine();
        switch (tag) {
        case kInteger: {
            const std::uint64_t zigzag = ReadNumber();
            // The lowest bit is the sign. 3 gives 1 ^ all ones, which is -2; 4 gives 2 ^ 0, which
            // is 2.
            value.value = std::int64_t((zigzag >> 1) ^ (0 - (zigzag & 1)));
            break;
        }
        case kString:
            value.value = ReadText();
            break;
        case kIdentifier:
            value.value = TFormValue::Identifier{ReadName()};
            break;
        case kSet: {
            TFormValue::Set set;
            for (std::size_t count = ReadCount(); count > 0; --count)
                set.members.push_back(ReadName());
            value.value = std::move(set);
            break;
        }
        case kBinary: {
            const std::size_t lengthAt = pos_;
            const std::size_t length = ReadCount();
            const std::size_t padding = BinaryPadding(pos_, length);
            // ReadCount has shown that length fits in what is left, so the subtraction cannot
            // wrap. Padding and block must fit together.
            if (padding > Remaining() - length)
                Fail(kCountPastEnd, lengthAt);
            // pos_ still stands at the first padding byte, so the error names where the padding
            // begins, not the byte that is wrong.
            if (std::any_of(bytes_.begin() + std::ptrdiff_t(pos_),
                            bytes_.begin() + std::ptrdiff_t(pos_ + padding),
                            [](std::uint8_t byte) { return byte != 0; }))
                Fail(kPaddingNotZero);
            pos_ += padding;
            value.value = stream_.Part(pos_, length);
            pos_ += length;
            break;
        }
        }
        return value;
    }

    // A reference, so the stream must outlive the reader. Part() needs the shared object itself;
    // the other reads use the plain view below.
    const SharedBytes& stream_;
    std::span<const std::uint8_t> bytes_;
    std::size_t pos_ = 0;
};

} // namespace

bool IsFormStream(std::span<const std::uint8_t> bytes)
{
    // The size test guards std::equal, which reads as many bytes as the signature has. Shorter
    // input, even empty, is simply not a form stream.
    return bytes.size() >= kFormStreamSignature.size()
           && std::equal(kFormStreamSignature.begin(), kFormStreamSignature.end(), bytes.begin());
}

std::vector<std::uint8_t> WriteFormStream(const TFormObject& root) { return StreamWriter().Finish(root); }

TFormObject ReadFormStream(const SharedBytes& stream) { return StreamReader(stream).ReadRoot(); }

} // namespace vcl

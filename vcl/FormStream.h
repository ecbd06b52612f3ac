#pragma once

#include "vcl/FormParser.h"
#include "vcl/SharedBytes.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <span>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace vcl {

// The compiled form of a form definition, which the program embeds in place of the text: the
// same objects, properties, values and lines, with nothing left to parse. After the signature
// comes the root object:
//
//   object    line, name, class name, property count, properties, child count, children
//   property  line, name, value
//   value     tag, line, then by tag: 1 integer (zigzag), 2 string, 3 identifier,
//             4 set (member count, members), 5 binary block (length, zero bytes up to where
//             the block ends on a 4-byte boundary of the stream, the raw bytes)
//
// Counts, lengths and lines are unsigned LEB128 numbers; a name, string or identifier is its
// length and its UTF-8 bytes. A binary block's bytes are used where they lie.
inline constexpr std::string_view kFormStreamSignature = "VFS\x01";

// Whether the bytes begin as a compiled form stream does.
bool IsFormStream(std::span<const std::uint8_t> bytes);

// Compiles a definition read from text.
std::vector<std::uint8_t> WriteFormStream(const TFormObject& root);

// Reads a compiled stream into the definition its text gives; binary blocks are parts of the
// stream. Throws EReadError naming the byte where the stream is damaged: a wrong signature,
// data that ends early, an unknown tag, a count, length or number past its limits, a name
// that the text could not hold, nesting deeper than kMaxFormNesting, or bytes after the root.
TFormObject ReadFormStream(const SharedBytes& stream);

// A picture property's binary block (Picture.Data), as TPicture::LoadData reads it: the
// graphic class's name, its length in one byte before it, then the image file, its length in
// four bytes, little-endian, before it. Inline, so that what makes test pictures needs no
// more than this header.
inline std::vector<std::uint8_t> PictureRecord(std::string_view className, const std::vector<std::uint8_t>& image)
{
    if (className.size() > std::numeric_limits<std::uint8_t>::max())
        throw std::length_error("a picture's class name is longer than 255 bytes");
    if (image.size() > std::numeric_limits<std::uint32_t>::max())
        throw std::length_error("a picture's image is 4 GiB or larger");
    std::vector<std::uint8_t> record(1 + className.size() + 4 + image.size());
    auto at = record.begin();
    *at++ = std::uint8_t(className.size());
    at = std::copy(className.begin(), className.end(), at);
    for (int shift = 0; shift < 32; shift += 8)
        *at++ = std::uint8_t(image.size() >> shift);
    std::copy(image.begin(), image.end(), at);
    return record;
}

} // namespace vcl

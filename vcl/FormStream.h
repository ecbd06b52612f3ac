#pragma once

#include "vcl/FormParser.h"
#include "vcl/SharedBytes.h"

#include <cstdint>
#include <span>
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

} // namespace vcl

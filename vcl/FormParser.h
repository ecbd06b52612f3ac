#pragma once

#include "vcl/SharedBytes.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vcl {

// Objects nest at most this deep in a form definition: each level costs its readers and the
// widget tree a frame of stack, so a deeper definition is refused instead of overflowing it.
inline constexpr int kMaxFormNesting = 64;

// One value of a form definition, as written: 12, -13, 'text', clBtnFace,
// [fsBold], or a binary block {0A1B...}. The lines are those of the text
// definition, which its compiled stream keeps.
struct TFormValue {
    struct Identifier {
        std::string name;
        friend bool operator==(const Identifier&, const Identifier&) = default;
    };
    struct Set {
        std::vector<std::string> members;
        friend bool operator==(const Set&, const Set&) = default;
    };
    // Where the bytes lie: in the program's compiled stream, or in a buffer of their own
    // when they were read from text.
    using Binary = SharedBytes;

    std::variant<std::int64_t, std::string, Identifier, Set, Binary> value;
    int line = 0;
    friend bool operator==(const TFormValue&, const TFormValue&) = default;
};

struct TFormProperty {
    std::string name; // may be dotted, such as "Font.Height"
    TFormValue value;
    int line = 0;
    friend bool operator==(const TFormProperty&, const TFormProperty&) = default;
};

struct TFormObject {
    std::string name;
    std::string className;
    std::vector<TFormProperty> properties;
    std::vector<TFormObject> children;
    int line = 0;
    friend bool operator==(const TFormObject&, const TFormObject&) = default;
};

// Reads a text form definition: nested "object Name: TClass ... end" blocks of
// "Property = value" lines. Strings are UTF-8 in quotes ('' for a quote) or
// #code points, joined by adjacency or "+". Objects nest at most
// kMaxFormNesting deep. Throws EReadError naming the line.
TFormObject ParseFormDefinition(std::string_view text);

} // namespace vcl

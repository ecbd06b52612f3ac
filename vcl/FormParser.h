#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vcl {

// One value of a form definition, as written: 12, -13, 'text', clBtnFace,
// [fsBold], or a binary block {0A1B...}.
struct TFormValue {
    struct Identifier {
        std::string name;
    };
    struct Set {
        std::vector<std::string> members;
    };
    using Binary = std::vector<std::uint8_t>;

    std::variant<std::int64_t, std::string, Identifier, Set, Binary> value;
    int line = 0;
};

struct TFormProperty {
    std::string name;  // may be dotted, such as "Font.Height"
    TFormValue value;
    int line = 0;
};

struct TFormObject {
    std::string name;
    std::string className;
    std::vector<TFormProperty> properties;
    std::vector<TFormObject> children;
    int line = 0;
};

// Reads a text form definition: nested "object Name: TClass ... end" blocks of
// "Property = value" lines. Strings are UTF-8 in quotes ('' for a quote) or
// #code points, joined by adjacency or "+". Objects nest at most 64 deep.
// Throws EReadError naming the line.
TFormObject ParseFormDefinition(std::string_view text);

} // namespace vcl

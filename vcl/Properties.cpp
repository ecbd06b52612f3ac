/*
 * Turns the variant value of a form definition into a typed property, one PropertyValue
 * specialization per type. They rest on two helpers: Alternative takes the expected kind out of
 * the variant, and Named goes through it to an identifier, which it looks up in a small table.
 * Nothing is converted between kinds, and a value that doesn't fit leaves by EPropertyValue, so a
 * caller gets either a whole value or an exception.
 */
#include "vcl/Properties.h"

#include <cstdint>
#include <initializer_list>
#include <limits>
#include <string_view>
#include <utility>

namespace vcl {
namespace {

// The reference points into value itself, so it must not outlive it; the specializations copy what
// they return.
template <class T>
const T& Alternative(const TFormValue& value)
{
    if (const T* held = std::get_if<T>(&value.value))
        return *held;
    throw EPropertyValue();
}

// An identifier looked up in a table of names, such as {"bsSingle", bsSingle}.
template <class E>
E Named(const TFormValue& value, std::initializer_list<std::pair<std::string_view, E>> names)
{
    // Names are compared exactly, case included: "bsSingle" matches its entry, "bssingle" throws.
    const std::string& ident = Alternative<TFormValue::Identifier>(value).name;
    for (const auto& [name, member] : names)
        if (name == ident)
            return member;
    throw EPropertyValue();
}

} // namespace

template <>
int PropertyValue<int>(const TFormValue& value)
{
    const std::int64_t number = Alternative<std::int64_t>(value);
    // Tested while still 64 bits wide, since narrowing first would lose the excess: 2147483648
    // throws instead of turning negative.
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
        throw EPropertyValue();
    return int(number);
}

template <>
bool PropertyValue<bool>(const TFormValue& value)
{
    return Named<bool>(value, {{"True", true}, {"False", false}});
}

template <>
std::string PropertyValue<std::string>(const TFormValue& value)
{
    return Alternative<std::string>(value);
}

template <>
TColor PropertyValue<TColor>(const TFormValue& value)
{
    // A number is tried first, so only another kind of value has to be an identifier; a string,
    // for one, throws inside Alternative.
    if (const auto* number = std::get_if<std::int64_t>(&value.value))
        return TColor(*number);
    if (const auto color = ColorFromIdent(Alternative<TFormValue::Identifier>(value).name))
        return *color;
    throw EPropertyValue();
}

template <>
TFormValue::Binary PropertyValue<TFormValue::Binary>(const TFormValue& value)
{
    return Alternative<TFormValue::Binary>(value);
}

template <>
TFontCharset PropertyValue<TFontCharset>(const TFormValue& value)
{
    return Named<TFontCharset>(value, {{"DEFAULT_CHARSET", DEFAULT_CHARSET}, {"SHIFTJIS_CHARSET", SHIFTJIS_CHARSET}});
}

template <>
TBorderStyle PropertyValue<TBorderStyle>(const TFormValue& value)
{
    return Named<TBorderStyle>(value, {{"bsSingle", TBorderStyle::bsSingle}, {"bsSizeable", TBorderStyle::bsSizeable}});
}

template <>
TPosition PropertyValue<TPosition>(const TFormValue& value)
{
    return Named<TPosition>(value,
                            {{"poDesigned", TPosition::poDesigned}, {"poDesktopCenter", TPosition::poDesktopCenter}});
}

template <>
TBevelShape PropertyValue<TBevelShape>(const TFormValue& value)
{
    return Named<TBevelShape>(value, {{"bsFrame", TBevelShape::bsFrame}});
}

template <>
TBevelStyle PropertyValue<TBevelStyle>(const TFormValue& value)
{
    return Named<TBevelStyle>(value, {{"bsLowered", TBevelStyle::bsLowered}, {"bsRaised", TBevelStyle::bsRaised}});
}

template <>
TFontStyles PropertyValue<TFontStyles>(const TFormValue& value)
{
    TFontStyles style;
    for (const std::string& member : Alternative<TFormValue::Set>(value).members) {
        // The chain picks the flag to set, or throws on an unknown name before any flag is bound.
        // [fsBold, fsItalic] sets bold and italic, a repeated name sets its flag again, and an
        // empty set returns the default style.
        bool& flag = member == "fsBold"        ? style.bold
                     : member == "fsItalic"    ? style.italic
                     : member == "fsUnderline" ? style.underline
                     : member == "fsStrikeOut" ? style.strikeOut
                                               : throw EPropertyValue();
        flag = true;
    }
    return style;
}

} // namespace vcl

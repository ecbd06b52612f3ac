#include "vcl/Properties.h"

#include <limits>

namespace vcl {
namespace {

template <class T>
const T& Alternative(const TFormValue& value)
{
    if (const T* held = std::get_if<T>(&value.value))
        return *held;
    throw EPropertyValue();
}

} // namespace

std::int64_t IntegerValue(const TFormValue& value) { return Alternative<std::int64_t>(value); }

int IntValue(const TFormValue& value)
{
    const std::int64_t number = IntegerValue(value);
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
        throw EPropertyValue();
    return int(number);
}

bool BooleanValue(const TFormValue& value)
{
    return EnumValue<bool>(value, {{"True", true}, {"False", false}});
}

const std::string& StringValue(const TFormValue& value) { return Alternative<std::string>(value); }

const std::string& IdentifierValue(const TFormValue& value)
{
    return Alternative<TFormValue::Identifier>(value).name;
}

TColor ColorValue(const TFormValue& value)
{
    if (std::holds_alternative<std::int64_t>(value.value))
        return TColor(IntegerValue(value));
    if (const auto color = ColorFromIdent(IdentifierValue(value)))
        return *color;
    throw EPropertyValue();
}

const TFormValue::Set& SetValue(const TFormValue& value) { return Alternative<TFormValue::Set>(value); }

const TFormValue::Binary& BinaryValue(const TFormValue& value)
{
    return Alternative<TFormValue::Binary>(value);
}

} // namespace vcl

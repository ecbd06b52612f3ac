#pragma once

#include "vcl/Colors.h"
#include "vcl/Exceptions.h"
#include "vcl/FormParser.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

// Reading typed values out of a form definition's values. Each throws
// EPropertyValue when the value is of another kind; TComponent::SetProperty
// turns that into an error naming the property and its line.
namespace vcl {

class EPropertyValue : public EReadError {
public:
    EPropertyValue() : EReadError("property value") {}
};

std::int64_t IntegerValue(const TFormValue& value);
int IntValue(const TFormValue& value);
bool BooleanValue(const TFormValue& value);
const std::string& StringValue(const TFormValue& value);
const std::string& IdentifierValue(const TFormValue& value);
TColor ColorValue(const TFormValue& value);
const TFormValue::Set& SetValue(const TFormValue& value);
const TFormValue::Binary& BinaryValue(const TFormValue& value);

// An identifier looked up in a table of names, such as {"bsSingle", bsSingle}.
template <class E>
E EnumValue(const TFormValue& value, std::initializer_list<std::pair<std::string_view, E>> names)
{
    const std::string& ident = IdentifierValue(value);
    for (const auto& [name, member] : names)
        if (name == ident)
            return member;
    throw EPropertyValue();
}

} // namespace vcl

#pragma once

#include "vcl/Bevel.h"
#include "vcl/Colors.h"
#include "vcl/Component.h"
#include "vcl/Exceptions.h"
#include "vcl/Font.h"
#include "vcl/Form.h"
#include "vcl/FormParser.h"

#include <string>

// How a form definition's values are read as properties of each type. Each
// throws EPropertyValue when the value is of another kind or names no member
// of the type; TComponent::SetProperty turns that into an error naming the
// property and its line.
namespace vcl {

class EPropertyValue : public EReadError {
public:
    EPropertyValue() : EReadError("property value") {}
};

template <>
int PropertyValue<int>(const TFormValue& value);
template <>
bool PropertyValue<bool>(const TFormValue& value);
template <>
std::string PropertyValue<std::string>(const TFormValue& value);
// A colour number, or a colour's name such as clBtnFace.
template <>
TColor PropertyValue<TColor>(const TFormValue& value);
template <>
TFormValue::Binary PropertyValue<TFormValue::Binary>(const TFormValue& value);

// Names, such as bsSingle, of the members of enumerations.
template <>
TFontCharset PropertyValue<TFontCharset>(const TFormValue& value);
template <>
TBorderStyle PropertyValue<TBorderStyle>(const TFormValue& value);
template <>
TPosition PropertyValue<TPosition>(const TFormValue& value);
template <>
TBevelShape PropertyValue<TBevelShape>(const TFormValue& value);
template <>
TBevelStyle PropertyValue<TBevelStyle>(const TFormValue& value);

// A set such as [fsBold, fsItalic].
template <>
TFontStyles PropertyValue<TFontStyles>(const TFormValue& value);

} // namespace vcl

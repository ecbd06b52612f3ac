/*
 * Builds a form's controls from its embedded definition. ReadDefinitionResource turns the resource
 * into a TFormObject, whether it holds a compiled stream or text, and ReadFormObject applies that
 * to a form, with ReadChildren recursing through nested controls. Events are bound by looking up
 * their handler names in the table the caller passes. The form and its controls stay in the
 * loading state until the whole tree has been read.
 */
#include "vcl/FormReader.h"

#include "vcl/Bevel.h"
#include "vcl/Button.h"
#include "vcl/Exceptions.h"
#include "vcl/FormStream.h"
#include "vcl/Image.h"
#include "vcl/Label.h"
#include "vcl/Messages.h"
#include "vcl/Panel.h"

#include <QResource>

#include <array>
#include <functional>
#include <string_view>

namespace vcl {
namespace {

struct ControlClass {
    std::string_view name;
    TControl* (*create)(TComponent* owner);
};

template <class T>
TControl* Make(TComponent* owner)
{
    return Create<T>(owner);
}

// The control classes a form definition may name.
constexpr std::array kControlClasses{
    ControlClass{"TBevel", Make<TBevel>},
    ControlClass{"TButton", Make<TButton>},
    ControlClass{"TImage", Make<TImage>},
    ControlClass{"TLabel", Make<TLabel>},
    ControlClass{"TPanel", Make<TPanel>},
};

// Both tests count: OnClick = Button1Click is an event, while a name starting with On that holds a
// string or number goes to SetProperty.
bool IsEvent(const TFormProperty& property)
{
    return property.name.starts_with("On") && std::holds_alternative<TFormValue::Identifier>(property.value.value);
}

void ApplyProperties(TComponent& component, const TFormObject& definition, const THandlerTable& handlers)
{
    for (const TFormProperty& property : definition.properties) {
        if (!IsEvent(property)) {
            component.SetProperty(property);
            continue;
        }
        const std::string& handlerName = std::get<TFormValue::Identifier>(property.value.value).name;
        const auto handler = handlers.find(handlerName);
        if (handler == handlers.end())
            throw EReadError(HandlerNotFound(handlerName, property.line));
        component.SetEvent(property.name, handler->second, property.line);
    }
}

// The form is passed as owner at every depth; ReadChildren sets the parent separately.
TControl* CreateControl(const TFormObject& definition, TForm& owner)
{
    for (const ControlClass& controlClass : kControlClasses)
        if (controlClass.name == definition.className)
            return controlClass.create(&owner);
    throw EReadError(UnknownClass(definition.className, definition.line));
}

void ReadChildren(TWinControl& parent, const TFormObject& definition, TForm& form, const THandlerTable& handlers)
{
    for (const TFormObject& child : definition.children) {
        // Asked of the form rather than the parent, since the form is the owner of controls at all
        // levels.
        if (form.FindComponent(child.name))
            throw EReadError(DuplicateComponentName(child.name, child.line));
        TControl* control = CreateControl(child, form);
        control->BeginLoading();
        control->SetName(child.name);
        ApplyProperties(*control, child, handlers);
        control->SetParent(&parent);
        if (!child.children.empty()) {
            // Checked only when something is nested, so a class that cannot hold controls is
            // accepted as a leaf.
            auto* container = dynamic_cast<TWinControl*>(control);
            if (!container)
                throw EReadError(CannotHoldControls(child.className, child.line));
            ReadChildren(*container, child, form, handlers);
        }
    }
}

TFormObject ReadDefinitionBytes(const SharedBytes& bytes)
{
    if (IsFormStream(bytes.Span()))
        return ReadFormStream(bytes);
    // The parser copies what it keeps, so this view need only last for the call.
    return ParseFormDefinition(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

} // namespace

TFormObject ReadDefinitionResource(const QResource& resource)
{
    // What the program embeds lasts as long as the program.
    if (resource.compressionAlgorithm() == QResource::NoCompression)
        return ReadDefinitionBytes(SharedBytes::InPlace({resource.data(), std::size_t(resource.size())}));
    // The decompressed data ends with this function, so its bytes are copied into a buffer handed
    // to SharedBytes.
    const QByteArray data = resource.uncompressedData();
    return ReadDefinitionBytes(SharedBytes(std::vector<std::uint8_t>(data.begin(), data.end())));
}

void ReadFormObject(TForm& form, const TFormObject& definition, const THandlerTable& handlers)
{
    form.BeginLoading();
    form.SetName(definition.name);
    ApplyProperties(form, definition, handlers);
    ReadChildren(form, definition, form, handlers);
    // Loading ends only once every control has its properties and parent, for the form first and
    // then for its components.
    form.EndLoading();
    for (int index = 0; index < form.ComponentCount(); ++index)
        form.Component(index)->EndLoading();
}

} // namespace vcl

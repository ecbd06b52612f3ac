/*
 * Keeps the ownership tree and the tables through which a form definition sets properties and
 * events by name. Constructors fill the tables; SetProperty and SetEvent look names up and turn
 * failures into read errors that carry the line.
 */
#include "vcl/Component.h"

#include "vcl/Exceptions.h"
#include "vcl/Messages.h"
#include "vcl/Properties.h"

namespace vcl {

TComponent::TComponent(TComponent* owner) : owner_(owner) {}

TComponent::~TComponent() { DestroyComponents(); }

TComponent* TComponent::FindComponent(std::string_view name) const
{
    // Searches direct components, not theirs in turn; the first made wins among equal names.
    for (const auto& component : components_)
        if (component->Name() == name)
            return component.get();
    return nullptr;
}

void TComponent::InsertComponent(std::unique_ptr<TComponent> component) { components_.push_back(std::move(component)); }

void TComponent::DestroyComponents()
{
    while (!components_.empty()) {
        // Taken off the list before it is freed, so its destructor no longer finds itself among
        // the owner's components.
        std::unique_ptr<TComponent> last = std::move(components_.back());
        components_.pop_back();
    }
}

// Registering a name again replaces the earlier setter.
void TComponent::AddProperty(const std::string& name, TPropertySetter setter) { properties_[name] = std::move(setter); }

void TComponent::RegisterEvent(const std::string& name, TNotifyEvent* slot) { events_[name] = slot; }

void TComponent::SetProperty(const TFormProperty& property)
{
    const auto found = properties_.find(property.name);
    if (found == properties_.end())
        throw EReadError(UnknownProperty(property.name, property.line));
    try {
        found->second(property.value);
    } catch (const EPropertyValue&) {
        throw EReadError(InvalidPropertyValue(property.name, property.line));
    }
}

void TComponent::SetEvent(const std::string& name, TNotifyEvent handler, int line)
{
    const auto found = events_.find(name);
    if (found == events_.end())
        throw EReadError(UnknownEvent(name, line));
    *found->second = std::move(handler);
}

} // namespace vcl

#pragma once

#include "vcl/FormParser.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace vcl {

class TComponent;

// An event handler; Sender is the object that raised the event.
using TNotifyEvent = std::function<void(TComponent* Sender)>;

// A form definition's value read as a property of type T: a number, True or
// False, a string, a colour, a name from the type's table, a set or a binary
// block. Each type's reading is declared in Properties.h, which a file that
// registers properties includes, and throws EPropertyValue for a value of
// another kind.
template <class T>
T PropertyValue(const TFormValue& value);

// The root of the component tree. A component has a name and an owner; the
// owner frees what it owns, the last made first, so a control always goes
// before the controls it was placed on. Properties and events are registered
// by name, which is how a form definition sets them.
class TComponent {
public:
    explicit TComponent(TComponent* owner);
    virtual ~TComponent();

    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    TComponent* Owner() const { return owner_; }
    const std::string& Name() const { return name_; }
    void SetName(const std::string& name) { name_ = name; }

    int ComponentCount() const { return int(components_.size()); }
    TComponent* Component(int index) const { return components_.at(index).get(); }
    TComponent* FindComponent(std::string_view name) const;

    // Takes ownership of a component made with this component as its owner.
    void InsertComponent(std::unique_ptr<TComponent> component);
    // Frees every owned component, the last made first.
    void DestroyComponents();

    // Sets a property of the form definition; throws EReadError naming the
    // property and its line when the name is unknown or the value unfit.
    void SetProperty(const TFormProperty& property);
    // Binds an event such as "OnClick"; throws EReadError for an unknown one.
    void SetEvent(const std::string& name, TNotifyEvent handler, int line);

    // Whether the component's properties are being read from a form
    // definition: from the reader's BeginLoading to its EndLoading, which
    // calls Loaded once the whole definition has been read.
    bool Loading() const { return loading_; }
    void BeginLoading() { loading_ = true; }
    void EndLoading()
    {
        loading_ = false;
        Loaded();
    }

protected:
    virtual void Loaded() {}

    // A property set through a setter of the component, such as
    // RegisterProperty("Visible", &TControl::SetVisible); the setter's
    // parameter type decides how the value is read.
    template <class C, class Value>
    void RegisterProperty(const std::string& name, void (C::*setter)(Value))
    {
        static_assert(std::is_base_of_v<TComponent, C>);
        RegisterProperty(name, *static_cast<C*>(this), setter);
    }
    // A property of a part the component holds, such as its font.
    template <class Part, class Value>
    void RegisterProperty(const std::string& name, Part& part, void (Part::*setter)(Value))
    {
        AddProperty(name, [&part, setter](const TFormValue& value) {
            (part.*setter)(PropertyValue<std::remove_cvref_t<Value>>(value));
        });
    }
    // A property kept in a field that nothing else needs to follow.
    template <class C, class Value>
    requires(!std::is_function_v<Value>) void RegisterProperty(const std::string& name, Value C::*field)
    {
        static_assert(std::is_base_of_v<TComponent, C>);
        AddProperty(name, [self = static_cast<C*>(this), field](const TFormValue& value) {
            self->*field = PropertyValue<Value>(value);
        });
    }
    // A property with no setter of its own: a lambda taking the typed value.
    template <class Setter>
    requires std::is_class_v<Setter>
    void RegisterProperty(const std::string& name, Setter setter)
    {
        using Value = typename SetterOf<decltype(&Setter::operator())>::Value;
        AddProperty(name, [setter](const TFormValue& value) { setter(PropertyValue<Value>(value)); });
    }
    void RegisterEvent(const std::string& name, TNotifyEvent* slot);

private:
    using TPropertySetter = std::function<void(const TFormValue&)>;
    void AddProperty(const std::string& name, TPropertySetter setter);

    template <class CallOperator>
    struct SetterOf;
    template <class Lambda, class Argument>
    struct SetterOf<void (Lambda::*)(Argument) const> {
        using Value = std::remove_cvref_t<Argument>;
    };

    TComponent* owner_;
    std::string name_;
    std::vector<std::unique_ptr<TComponent>> components_;
    std::map<std::string, TPropertySetter, std::less<>> properties_;
    std::map<std::string, TNotifyEvent*, std::less<>> events_;
    bool loading_ = false;
};

// Makes a component of class T owned by owner, which frees it.
template <class T, class... Args>
T* Create(TComponent* owner, Args&&... args)
{
    auto component = std::make_unique<T>(owner, std::forward<Args>(args)...);
    T* made = component.get();
    owner->InsertComponent(std::move(component));
    return made;
}

} // namespace vcl

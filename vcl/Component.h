#pragma once

#include "vcl/FormParser.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vcl {

class TComponent;

// An event handler; Sender is the object that raised the event.
using TNotifyEvent = std::function<void(TComponent* Sender)>;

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

    using TPropertySetter = std::function<void(const TFormValue&)>;
    void RegisterProperty(const std::string& name, TPropertySetter setter);
    void RegisterEvent(const std::string& name, TNotifyEvent* slot);

private:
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

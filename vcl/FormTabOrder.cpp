// The order in which Tab and the arrow keys move the focus among a form's
// windowed controls.

#include "vcl/Form.h"

#include <algorithm>
#include <vector>

namespace vcl {
namespace {

// Windowed children of a control in tab order.
std::vector<TWinControl*> WindowedChildrenInTabOrder(const TWinControl& parent)
{
    std::vector<TWinControl*> children;
    for (int index = 0; index < parent.ControlCount(); ++index)
        if (auto* windowed = dynamic_cast<TWinControl*>(parent.Controls(index)))
            children.push_back(windowed);
    // Stable, so controls with equal TabOrder keep the order in which the parent lists them.
    std::stable_sort(children.begin(), children.end(), [](const TWinControl* a, const TWinControl* b) {
        return a->TabOrder() < b->TabOrder();
    });
    return children;
}

// Searches depth first: a child that can take the focus comes before its own children, and they
// come before its next sibling. A child that is no tab stop is still searched inside. Null when
// nothing qualifies.
TWinControl* FirstTabStop(const TWinControl& parent)
{
    for (TWinControl* child : WindowedChildrenInTabOrder(parent)) {
        if (child->TabStop() && child->CanFocus())
            return child;
        if (TWinControl* inner = FirstTabStop(*child))
            return inner;
    }
    return nullptr;
}

// Links siblings in pairs, A to B and then B to C, and orders the children of each among
// themselves before moving on.
void ApplyTabOrder(const TWinControl& parent)
{
    QWidget* previous = nullptr;
    for (TWinControl* child : WindowedChildrenInTabOrder(parent)) {
        if (previous)
            widgetset::SetTabOrder(*previous, *child->Handle());
        previous = child->Handle();
        ApplyTabOrder(*child);
    }
}

} // namespace

void TForm::ApplyTabOrder() const { vcl::ApplyTabOrder(*this); }

void TForm::SelectFirst()
{
    if (TWinControl* first = FirstTabStop(*this))
        first->SetFocus();
}

// Moves among the form's direct children, whether or not they are tab stops. Returns false when
// the starting control is not one of them or cannot take the focus.
bool TForm::SelectNextByArrow(const TWinControl& from, bool forward)
{
    std::vector<TWinControl*> children = WindowedChildrenInTabOrder(*this);
    std::erase_if(children, [](const TWinControl* child) { return !child->CanFocus(); });
    const auto current = std::find(children.begin(), children.end(), &from);
    if (current == children.end())
        return false;
    const auto count = std::ptrdiff_t(children.size());
    const std::ptrdiff_t index = current - children.begin();
    // Wraps at both ends. Going back adds count - 1 so the index never turns negative: of 4
    // children, index 0 gives 3 % 4 = 3.
    children[std::size_t((index + (forward ? 1 : count - 1)) % count)]->SetFocus();
    return true;
}

TForm* GetParentForm(const TControl& control)
{
    const TControl* top = &control;
    while (top->Parent())
        top = top->Parent();
    // Null when the topmost parent is not a form, as for a control not yet placed on one.
    return dynamic_cast<TForm*>(const_cast<TControl*>(top));
}

} // namespace vcl

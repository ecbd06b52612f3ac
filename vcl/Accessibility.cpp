/*
 * Builds a graphic control's accessible object on demand and passes its name, text and visibility
 * changes to Qt. Until Interface() has run, both change methods return at once and the destructor
 * has nothing to delete.
 */
#include "vcl/Accessibility.h"

#include "vcl/Control.h"
#include "vcl/WidgetSet.h"

#include <QAccessible>
#include <QString>

namespace vcl {

TAccessibleHandle::~TAccessibleHandle()
{
    if (interface_)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(interface_));
}

QAccessibleInterface* TAccessibleHandle::Interface()
{
    if (!interface_) {
        interface_ = widgetset::CreateGraphicControlAccessible(control_);
        QAccessible::registerAccessibleInterface(interface_);
        // The starting point for the first text change, which has to name the old text.
        toldText_ = control_.AccessibleText();
    }
    return interface_;
}

void TAccessibleHandle::NameChanged()
{
    if (!interface_)
        return; // no screen reader has asked for the control yet
    QAccessibleEvent event(interface_, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
    const std::string text = control_.AccessibleText();
    if (control_.AccessibleRole() == TAccessibleRole::StaticText && text != toldText_) {
        QAccessibleTextUpdateEvent changed(
            interface_, 0, QString::fromStdString(toldText_), QString::fromStdString(text));
        QAccessible::updateAccessibility(&changed);
    }
    // Updated last, as the event above needs the old text.
    toldText_ = text;
}

void TAccessibleHandle::VisibilityChanged()
{
    if (!interface_)
        return;
    QAccessible::State changed;
    // Marks which state changed, not its new value, so showing and hiding both set it.
    changed.invisible = true;
    QAccessibleStateChangeEvent event(interface_, changed);
    QAccessible::updateAccessibility(&event);
}

} // namespace vcl

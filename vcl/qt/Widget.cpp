/*
 * Gives the controls plain functions over QWidget, most of them a single call passed on. The
 * others add what Qt leaves to the caller: the walk from a widget up to its hosting control,
 * accessibility events, a checked change of coordinates and a pointer position that may be absent.
 * No state is kept here between calls.
 */
#include "vcl/WidgetSet.h"
#include "vcl/qt/ControlSurface.h"

#include <QAccessible>
#include <QApplication>
#include <QCursor>
#include <QFont>
#include <QWidget>

#include <algorithm>

namespace vcl::widgetset {

TWinControl* HostedControlOf(QWidget* widget)
{
    for (; widget; widget = widget->parentWidget())
        if (auto* host = dynamic_cast<qt::ControlHost*>(widget))
            return &host->HostedControl();
    return nullptr;
}

void WidgetDeleter::operator()(QWidget* widget) const { delete widget; }

WidgetHandle CreateControlSurface(TWinControl& control)
{
    WidgetHandle surface(new qt::ControlSurface(control));
    // Without tracking, Qt sends a widget move events only while a mouse button is down.
    surface->setMouseTracking(true);
    return surface;
}

void SetGeometry(QWidget& widget, const QRect& rect) { widget.setGeometry(rect); }

void SetVisible(QWidget& widget, bool visible) { widget.setVisible(visible); }

void SetParent(QWidget& widget, QWidget* parent) { widget.setParent(parent); }

QSize Size(const QWidget& widget) { return widget.size(); }

void SetMinimumSize(QWidget& widget, QSize size) { widget.setMinimumSize(size); }

void SetFont(QWidget& widget, const QFont& font) { widget.setFont(font); }

void SetAccessibleDescription(QWidget& widget, const std::string& description)
{
    widget.setAccessibleDescription(QString::fromStdString(description));
    // Qt 6.4 tells no screen reader of the change itself.
    QAccessibleEvent changed(&widget, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
}

void AccessibleNameChanged(QWidget& widget)
{
    // No name is passed or stored: the event only tells assistive programs that it has changed.
    QAccessibleEvent changed(&widget, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
}

void Update(QWidget& widget) { widget.update(); }

void Update(QWidget& widget, const QRect& rect) { widget.update(rect); }

void SetFocusable(QWidget& widget, bool focusable) { widget.setFocusPolicy(focusable ? Qt::StrongFocus : Qt::NoFocus); }

bool HasFocus(const QWidget& widget) { return widget.hasFocus(); }

void SetFocus(QWidget& widget) { widget.setFocus(Qt::OtherFocusReason); }

void SetTabOrder(QWidget& first, QWidget& second) { QWidget::setTabOrder(&first, &second); }

std::optional<QPoint> MapToAncestor(const QWidget& widget, const QWidget& ancestor, QPoint point)
{
    // isAncestorOf is false for the widget itself, so that case has its own test. mapTo needs a
    // target that holds the widget: from a child at (10, 20), point (1, 2) becomes (11, 22).
    if (&ancestor != &widget && !ancestor.isAncestorOf(&widget))
        return std::nullopt;
    return widget.mapTo(&ancestor, point);
}

QPoint MapFromGlobal(const QWidget& widget, QPoint globalPoint) { return widget.mapFromGlobal(globalPoint); }

QWidget* WidgetAt(QPoint globalPoint) { return QApplication::widgetAt(globalPoint); }

std::optional<QPoint> PointerPosition()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    // underMouse follows the enter and leave events Qt delivers, so it turns false once the
    // pointer has left, when QCursor::pos may still give the old place.
    const bool overOwnWindow
        = std::any_of(windows.begin(), windows.end(), [](const QWidget* window) { return window->underMouse(); });
    return overOwnWindow ? std::optional(QCursor::pos()) : std::nullopt;
}

} // namespace vcl::widgetset

#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <memory>
#include <optional>
#include <string>

class QFont;
class QWidget;

namespace vcl {

class TWinControl;

// The windowed control a widget belongs to: the nearest host among the widget
// and its parents, or null.
TWinControl* HostedControlOf(QWidget* widget);

} // namespace vcl

// What the controls do to their widgets, so that the control files see a
// widget only by name.
namespace vcl::qt {

struct WidgetDeleter {
    void operator()(QWidget* widget) const;
};
// A control's own widget.
using WidgetHandle = std::unique_ptr<QWidget, WidgetDeleter>;

// A surface on which the control paints its background and its graphic
// children.
WidgetHandle CreateControlSurface(TWinControl& control);

void SetGeometry(QWidget& widget, const QRect& rect);
void SetVisible(QWidget& widget, bool visible);
void SetParent(QWidget& widget, QWidget* parent);
QSize Size(const QWidget& widget);
// Device pixels per logical pixel of the screen the widget is on.
qreal DevicePixelRatio(const QWidget& widget);
void SetMinimumSize(QWidget& widget, QSize size);
void SetFont(QWidget& widget, const QFont& font);
void SetAccessibleDescription(QWidget& widget, const std::string& description);
void AccessibleNameChanged(QWidget& widget);
void Update(QWidget& widget);
void Update(QWidget& widget, const QRect& rect);

// Whether the widget takes the focus by click and Tab.
void SetFocusable(QWidget& widget, bool focusable);
bool HasFocus(const QWidget& widget);
void SetFocus(QWidget& widget);
// Tab moves the focus from first to second.
void SetTabOrder(QWidget& first, QWidget& second);

// The point of the widget in the ancestor's coordinates; none unless the
// ancestor is the widget or holds it.
std::optional<QPoint> MapToAncestor(const QWidget& widget, const QWidget& ancestor, QPoint point);
QPoint MapFromGlobal(const QWidget& widget, QPoint globalPoint);
// The widget under a point of the screen, or null.
QWidget* WidgetAt(QPoint globalPoint);
// Where the pointer is, while it is over one of the program's windows. A Wayland
// program hears of the pointer only over its own surfaces, and Qt keeps the
// last place it heard of after the pointer has left them.
std::optional<QPoint> PointerPosition();

} // namespace vcl::qt

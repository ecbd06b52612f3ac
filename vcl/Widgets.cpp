/*
 * Connects Qt widgets to windowed controls: a search from a widget up to its nearest host, and a
 * surface that turns paint and key events into calls on its control.
 */
#include "vcl/Widgets.h"

#include "vcl/Accessibility.h"
#include "vcl/Application.h"
#include "vcl/Canvas.h"
#include "vcl/Control.h"
#include "vcl/Events.h"
#include "vcl/Form.h"

#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>

namespace vcl {

TWinControl* HostedControlOf(QWidget* widget)
{
    for (; widget; widget = widget->parentWidget())
        if (auto* host = dynamic_cast<TControlHost*>(widget))
            return &host->HostedControl();
    return nullptr;
}

ControlSurface::ControlSurface(TWinControl& control, QWidget* parent) : QWidget(parent), control_(control)
{
    InstallSurfaceAccessibility();
    // Qt no longer clears the surface before a paint, so PaintWindow has to cover the whole
    // exposed area or old pixels stay visible.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ControlSurface::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    TCanvas canvas(painter, palette(), event->rect());
    RunPaint([&] { control_.PaintWindow(canvas); });
}

void ControlSurface::keyPressEvent(QKeyEvent* event)
{
    if (!MoveFocusByArrowKey(control_, *event))
        QWidget::keyPressEvent(event);
}

} // namespace vcl

/*
 * Paints a windowed control through a canvas and turns arrow keys into focus moves within its
 * form, by a function that ButtonWidget shares.
 */
#include "vcl/qt/ControlSurface.h"

#include "vcl/Application.h"
#include "vcl/Canvas.h"
#include "vcl/Control.h"
#include "vcl/EventBarrier.h"
#include "vcl/Form.h"
#include "vcl/qt/Accessibility.h"

#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>

namespace vcl::qt {

ControlSurface::ControlSurface(TWinControl& control, QWidget* parent) : QWidget(parent), control_(control)
{
    InstallSurfaceAccessibility();
    // Qt no longer clears the background before a paint, so PaintWindow has to cover the whole
    // exposed area itself.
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
    // An untaken key goes to QWidget, which ignores it, so that the parent widget gets it.
    if (!MoveFocusByArrowKey(control_, *event))
        QWidget::keyPressEvent(event);
}

bool MoveFocusByArrowKey(TWinControl& control, const QKeyEvent& event)
{
    const int key = event.key();
    if (key != Qt::Key_Left && key != Qt::Key_Right && key != Qt::Key_Up && key != Qt::Key_Down)
        return false;
    TForm* form = GetParentForm(control);
    // Right and Down pass true, Left and Up false; without a form the key counts as not handled.
    return form && form->SelectNextByArrow(control, key == Qt::Key_Right || key == Qt::Key_Down);
}

} // namespace vcl::qt

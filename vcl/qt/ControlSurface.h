#pragma once

#include "vcl/qt/ControlHost.h"

#include <QWidget>

class QKeyEvent;

namespace vcl::qt {

// A plain surface on which a windowed control paints its background and its
// graphic children.
class ControlSurface : public QWidget, public ControlHost {
public:
    explicit ControlSurface(TWinControl& control, QWidget* parent = nullptr);
    TWinControl& HostedControl() const override { return control_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    TWinControl& control_;
};

// Handles an arrow key pressed on a windowed control; false for other keys.
bool MoveFocusByArrowKey(TWinControl& control, const QKeyEvent& event);

} // namespace vcl::qt

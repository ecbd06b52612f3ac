#pragma once

#include <QWidget>

namespace vcl {

class TWinControl;

// Implemented by the widgets that carry a windowed control, so that events
// on a widget can be traced back to the control.
class TControlHost {
public:
    virtual ~TControlHost() = default;
    virtual TWinControl& HostedControl() const = 0;
};

// The windowed control a widget belongs to: the nearest host among the widget
// and its parents, or null.
TWinControl* HostedControlOf(QWidget* widget);

// A plain surface on which a windowed control paints its background and its
// graphic children.
class ControlSurface : public QWidget, public TControlHost {
public:
    explicit ControlSurface(TWinControl& control, QWidget* parent = nullptr);
    TWinControl& HostedControl() const override { return control_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    TWinControl& control_;
};

} // namespace vcl

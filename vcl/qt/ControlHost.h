#pragma once

namespace vcl {
class TWinControl;
}

namespace vcl::qt {

// Implemented by the widgets that carry a windowed control, so that events
// on a widget can be traced back to the control.
class ControlHost {
public:
    virtual ~ControlHost() = default;
    virtual TWinControl& HostedControl() const = 0;
};

} // namespace vcl::qt

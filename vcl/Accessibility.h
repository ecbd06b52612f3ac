#pragma once

#include <string>

class QAccessibleInterface;

namespace vcl {

class TGraphicControl;

// What a screen reader is told a graphic control is; controls with no role
// (a bevel's lines, say) are left out of the accessible tree.
enum class TAccessibleRole { None, StaticText, Graphic };

// The accessible object of one graphic control. Graphic controls have no
// widget for Qt's accessibility to find, so their parent's surface lists them
// among its children; the object is made the first time a screen reader asks
// and goes with the control.
class TAccessibleHandle {
public:
    explicit TAccessibleHandle(TGraphicControl& control) : control_(control) {}
    ~TAccessibleHandle();
    TAccessibleHandle(const TAccessibleHandle&) = delete;
    TAccessibleHandle& operator=(const TAccessibleHandle&) = delete;

    // Tells a listening screen reader that the control's text, or whether it
    // is shown, has changed: a text control's text also as a text change,
    // from the text last told.
    void NameChanged();
    void VisibilityChanged();

    // The accessible object, made on first use.
    QAccessibleInterface* Interface();

private:
    TGraphicControl& control_;
    QAccessibleInterface* interface_ = nullptr; // owned by Qt's registry until deleted
    std::string toldText_;
};

} // namespace vcl

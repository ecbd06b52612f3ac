#pragma once

#include "vcl/Control.h"

#include <map>
#include <memory>
#include <string>

namespace vcl {

class TIcon;

enum class TBorderStyle { bsSingle, bsSizeable };
enum class TPosition { poDesigned, poDesktopCenter };
enum class TWindowState { wsNormal, wsMinimized, wsMaximized };

// The handlers a form offers its definition, by name ("Button1Click").
using THandlerTable = std::map<std::string, TNotifyEvent, std::less<>>;

// A top-level window. Its client area is a surface that scrolls when the
// controls reach past it (AutoScroll); its layout comes from a form
// definition embedded in the program.
class TForm : public TWinControl {
public:
    explicit TForm(TComponent* owner);
    ~TForm() override;

    QWidget* ClientWidget() const override;
    int ClientWidth() const;
    int ClientHeight() const;
    void SetClientSize(int width, int height);

    TBorderStyle BorderStyle() const { return borderStyle_; }
    TPosition Position() const { return position_; }
    TWindowState WindowState() const { return windowState_; }
    // The largest right and bottom edges of the visible direct children.
    QSize ScrollRange() const;
    const TIcon* Icon() const { return icon_.get(); }

    TNotifyEvent OnCreate;

    // Creates the native window, still hidden.
    void HandleNeeded();
    // Shows the window; the first time, placed as Position says.
    void Show();
    // The main form ends the application instead of hiding; another hides.
    void Close();
    // 3 maximises the window when shown, 7 minimises it; others do nothing.
    void ApplyShowCommand(int showCommand);
    // Raises OnCreate once the form is built; what it throws is reported and
    // building goes on.
    void AfterConstruction();

    // Gives the focus to the first visible tab stop in tab order.
    void SelectFirst();
    // Arrow keys move the focus among the form's windowed children in tab
    // order, tab stop or not.
    bool SelectNextByArrow(const TWinControl& from, bool forward);

    void Invalidate() override;

    // What the window tells its form: the window manager changed the window's
    // state; the client area changed its size, or its pixels theirs; the
    // screen's resolution changed, and a form scaled for another one is laid
    // out anew from its design.
    void WindowStateChanged(TWindowState state) { windowState_ = state; }
    void ClientAreaChanged() { UpdateScrollRange(); }
    void ScreenResolutionChanged();

protected:
    // Builds the form from the embedded definition of its class: reads it in
    // order, scales it to the screen and sets the client size. Throws
    // EResNotFound when there is none, EReadError when it is malformed.
    void ReadDefinition(const std::string& className, const THandlerTable& handlers);

    void ChildBoundsChanged() override;
    void BoundsChanged(const QRect& oldBounds) override;
    void VisibleChanged() override;
    void ParentChanged() override {}
    void CaptionChanged() override;

private:
    // Chains the widgets of the windowed controls in tab order, each
    // control's children among themselves.
    void ApplyTabOrder() const;
    // The design scaled to the screen's resolution of now; the client size
    // that goes with it.
    QSize ScaleToScreen();
    // With AutoScroll, a range past the client area brings up its scroll bar.
    void UpdateScrollRange();
    void ApplyIcon();

    QWidget* window_;
    QWidget* surface_;
    std::unique_ptr<TIcon> icon_;
    TBorderStyle borderStyle_ = TBorderStyle::bsSizeable;
    TPosition position_ = TPosition::poDesigned;
    TWindowState windowState_ = TWindowState::wsNormal;
    bool autoScroll_ = true;
    bool scaled_ = true;
    int designPixelsPerInch_ = 96;
    // The screen's resolution the form was last scaled for.
    int scaledPixelsPerInch_ = 96;
    int designTextHeight_ = 0;
    QSize designClientSize_;
};

// The form a control sits on, or null.
TForm* GetParentForm(const TControl& control);

} // namespace vcl

#pragma once

#include "vcl/Accessibility.h"
#include "vcl/Colors.h"
#include "vcl/Component.h"
#include "vcl/Font.h"
#include "vcl/WidgetSet.h"

#include <QRect>

#include <memory>
#include <optional>
#include <string>
#include <vector>

class QWidget;

namespace vcl {

class TCanvas;
class TWinControl;

// A visual control: place and size in its parent's client area, visibility,
// colour, font, hint and caption. Colour, font and ShowHint follow the parent
// for as long as ParentColor, ParentFont and ParentShowHint are true; setting
// one of them on the control itself turns its Parent... flag off.
class TControl : public TComponent {
public:
    explicit TControl(TComponent* owner);
    ~TControl() override;

    TWinControl* Parent() const { return parent_; }
    void SetParent(TWinControl* parent);

    int Left() const { return bounds_.left(); }
    int Top() const { return bounds_.top(); }
    int Width() const { return bounds_.width(); }
    int Height() const { return bounds_.height(); }
    QRect BoundsRect() const { return bounds_; }
    void SetBounds(int left, int top, int width, int height);
    void SetLeft(int left) { SetBounds(left, Top(), Width(), Height()); }
    void SetTop(int top) { SetBounds(Left(), top, Width(), Height()); }
    void SetWidth(int width) { SetBounds(Left(), Top(), width, Height()); }
    void SetHeight(int height) { SetBounds(Left(), Top(), Width(), height); }

    bool Visible() const { return visible_; }
    void SetVisible(bool visible);

    TColor Color() const { return color_; }
    void SetColor(TColor color);
    bool ParentColor() const { return parentColor_; }
    void SetParentColor(bool parentColor);

    const TFont& Font() const { return font_; }
    TFont& Font() { return font_; }
    bool ParentFont() const { return parentFont_; }
    void SetParentFont(bool parentFont);

    const std::string& Hint() const { return hint_; }
    void SetHint(const std::string& hint) { hint_ = hint; }
    bool ShowHint() const { return showHint_; }
    void SetShowHint(bool showHint);
    bool ParentShowHint() const { return parentShowHint_; }
    void SetParentShowHint(bool parentShowHint);

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);

    // Marks the control's rectangle for repainting.
    virtual void Invalidate() = 0;

    // Scales place and size by multiplier / divider, and a font of the
    // control's own with them.
    virtual void ScaleBy(int multiplier, int divider);

    // Keeps place, size and font as the definition gave them, which a new
    // resolution scales again from: scaling what was scaled would drift.
    virtual void KeepDesign();
    // Back to the kept design, scaled by multiplier / divider for a screen of
    // that many pixels per inch; a size the program chose in points since
    // stays that size in points.
    virtual void ScaleDesign(int pixelsPerInch, int multiplier, int divider);

protected:
    int DesignFontHeight() const { return designFontHeight_; }

    virtual void BoundsChanged(const QRect& oldBounds) { (void)oldBounds; }
    virtual void VisibleChanged() {}
    virtual void ColorChanged() { Invalidate(); }
    virtual void FontChanged() { Invalidate(); }
    virtual void CaptionChanged() { Invalidate(); }
    virtual void ShowHintChanged() {}
    virtual void ParentChanged() {}

    // Registers "Caption" for the classes that show one.
    void RegisterCaptionProperty();

private:
    friend class TWinControl;
    void InheritColor();
    void InheritFont();
    void InheritShowHint();

    TWinControl* parent_ = nullptr;
    QRect bounds_;
    bool visible_ = true;
    TColor color_ = clBtnFace;
    bool parentColor_ = true;
    TFont font_;
    bool parentFont_ = true;
    bool inheritingFont_ = false;
    std::string hint_;
    bool showHint_ = false;
    bool parentShowHint_ = true;
    std::string caption_;
    QRect designBounds_;
    int designFontHeight_ = 0;
    bool designParentFont_ = true;
};

// A control without a window of its own: its parent paints it on its surface.
class TGraphicControl : public TControl {
public:
    using TControl::TControl;

    virtual void Paint(TCanvas& canvas) = 0;
    void Invalidate() override;

    // What a screen reader is told of the control: what it is and its text.
    virtual TAccessibleRole AccessibleRole() const { return TAccessibleRole::None; }
    virtual std::string AccessibleText() const { return {}; }
    TAccessibleHandle& Accessible() { return accessible_; }

protected:
    void BoundsChanged(const QRect& oldBounds) override;
    void VisibleChanged() override;
    void ParentChanged() override { Invalidate(); }

private:
    TAccessibleHandle accessible_{*this};
};

// A control with a window of its own (a Qt widget), which holds child controls
// and paints the graphic ones among them after its own background.
class TWinControl : public TControl {
public:
    explicit TWinControl(TComponent* owner);
    ~TWinControl() override;

    int ControlCount() const { return int(controls_.size()); }
    TControl* Controls(int index) const { return controls_.at(index); }

    // The control's own widget, and the one its children are placed on.
    QWidget* Handle() const { return widget_.get(); }
    virtual QWidget* ClientWidget() const { return Handle(); }

    int TabOrder() const { return tabOrder_; }
    void SetTabOrder(int tabOrder);
    bool TabStop() const { return tabStop_; }
    void SetTabStop(bool tabStop);
    bool CanFocus() const;
    bool Focused() const;
    void SetFocus();

    // The topmost visible graphic child at a point of the client area.
    TControl* GraphicControlAt(QPoint point) const;

    // What a screen reader is told of the control beside its caption; a
    // change is announced to it.
    const std::string& AccessibleDescription() const { return accessibleDescription_; }
    void SetAccessibleDescription(const std::string& description);
    // What a screen reader is told the control is called, where the control
    // names itself; empty leaves it to the widget.
    virtual std::string AccessibleName() const { return {}; }
    // Tells a listening screen reader that the name may have changed.
    void AccessibleNameChanged();

    void Invalidate() override;
    void InvalidateRect(const QRect& rect);

    // Paints the background and then the graphic children in their order.
    virtual void PaintWindow(TCanvas& canvas);

    void ScaleBy(int multiplier, int divider) override;
    void KeepDesign() override;
    void ScaleDesign(int pixelsPerInch, int multiplier, int divider) override;

protected:
    void ScaleChildrenDesign(int pixelsPerInch, int multiplier, int divider);
    void SetHandle(widgetset::WidgetHandle widget);
    void PaintControls(TCanvas& canvas);
    // A direct child changed its place, size or visibility.
    virtual void ChildBoundsChanged() {}

    void BoundsChanged(const QRect& oldBounds) override;
    void VisibleChanged() override;
    void ParentChanged() override;
    void FontChanged() override;
    void ColorChanged() override;
    void ShowHintChanged() override;

private:
    friend class TControl;
    void InsertControl(TControl* control);
    void RemoveControl(TControl* control);

    std::vector<TControl*> controls_;
    widgetset::WidgetHandle widget_;
    int tabOrder_ = -1;
    bool tabStop_ = false;
    std::string accessibleDescription_;
};

} // namespace vcl

/*
 * Keeps the position, visibility, colour, font and hint settings of controls and carries changes
 * from parent to child. A setter such as SetBounds or SetColor stores the new value first and then
 * calls a hook; graphic controls answer by having their parent repaint, windowed ones by updating
 * their widget or letting their children inherit. A parent paints its background and then its
 * graphic controls over it. For a change of resolution, KeepDesign must already have stored the
 * values that ScaleDesign starts from.
 */
#include "vcl/Control.h"

#include "vcl/Application.h"
#include "vcl/Canvas.h"
#include "vcl/Hints.h"
#include "vcl/Properties.h"
#include "vcl/Screen.h"

#include <QFont>

#include <algorithm>
#include <cstdint>
#include <limits>

namespace vcl {

// ---- TControl -------------------------------------------------------------

TControl::TControl(TComponent* owner) : TComponent(owner)
{
    // A font change made from outside ends the inheritance; one made while InheritFont has its
    // flag up does not.
    font_.OnChange = [this] {
        if (!inheritingFont_)
            parentFont_ = false;
        FontChanged();
    };

    RegisterProperty("Left", &TControl::SetLeft);
    RegisterProperty("Top", &TControl::SetTop);
    RegisterProperty("Width", &TControl::SetWidth);
    RegisterProperty("Height", &TControl::SetHeight);
    RegisterProperty("Visible", &TControl::SetVisible);
    RegisterProperty("Color", &TControl::SetColor);
    RegisterProperty("ParentColor", &TControl::SetParentColor);
    // These setters act on the font itself, so it is the OnChange handler above that clears
    // parentFont_ when a definition gives a font of its own.
    RegisterProperty("Font.Charset", font_, &TFont::SetCharset);
    RegisterProperty("Font.Color", font_, &TFont::SetColor);
    RegisterProperty("Font.Height", font_, &TFont::SetHeight);
    RegisterProperty("Font.Name", font_, &TFont::SetName);
    RegisterProperty("Font.Style", font_, &TFont::SetStyle);
    RegisterProperty("ParentFont", &TControl::SetParentFont);
    RegisterProperty("Hint", &TControl::SetHint);
    RegisterProperty("ShowHint", &TControl::SetShowHint);
    RegisterProperty("ParentShowHint", &TControl::SetParentShowHint);
}

TControl::~TControl()
{
    if (Application)
        Application->Hints().ControlDestroyed(this);
    // Null if the parent was destroyed first, because its destructor clears this pointer in the
    // controls it leaves behind.
    if (parent_)
        parent_->RemoveControl(this);
}

void TControl::RegisterCaptionProperty() { RegisterProperty("Caption", &TControl::SetCaption); }

void TControl::SetParent(TWinControl* parent)
{
    if (parent_ == parent)
        return;
    if (parent_)
        parent_->RemoveControl(this);
    // Set before the Inherit calls, which read it. With a null parent they are skipped, and the
    // control keeps the colour, font and hint setting it last had.
    parent_ = parent;
    if (parent_) {
        parent_->InsertControl(this);
        InheritColor();
        InheritFont();
        InheritShowHint();
    }
    ParentChanged();
}

namespace {

// An extent cut so that the rectangle's far edge stays an int.
int RepresentableExtent(int origin, int extent)
{
    // QRect stores its right edge as left + width - 1, so the far edge must stay one above the
    // lowest int.
    constexpr std::int64_t lowest = std::numeric_limits<int>::min() + std::int64_t{1};
    constexpr std::int64_t highest = std::numeric_limits<int>::max();
    // The sum is made in 64 bits, where it cannot overflow: origin 10 with extent 2147483647 is
    // cut to a far edge of 2147483647, an extent of 2147483637.
    return int(std::clamp(std::int64_t{origin} + extent, lowest, highest) - origin);
}

} // namespace

void TControl::SetBounds(int left, int top, int width, int height)
{
    const QRect bounds(left, top, RepresentableExtent(left, width), RepresentableExtent(top, height));
    if (bounds_ == bounds)
        return;
    // Passed to the hook because bounds_ is already new by then, and a graphic control must also
    // repaint the place it left.
    const QRect oldBounds = bounds_;
    bounds_ = bounds;
    BoundsChanged(oldBounds);
    if (parent_)
        parent_->ChildBoundsChanged();
}

void TControl::SetVisible(bool visible)
{
    if (visible_ == visible)
        return;
    visible_ = visible;
    VisibleChanged();
    if (parent_)
        parent_->ChildBoundsChanged();
    // What lies under a resting pointer may have changed.
    if (Application)
        Application->Hints().RecheckSoon();
}

void TControl::SetColor(TColor color)
{
    // Cleared before the comparison, so that setting the colour the control already has still
    // stops it following its parent.
    parentColor_ = false;
    if (color_ == color)
        return;
    color_ = color;
    ColorChanged();
}

void TControl::SetParentColor(bool parentColor)
{
    if (parentColor_ == parentColor)
        return;
    // Switching on takes the parent's colour at once; switching off leaves the current colour in
    // place.
    parentColor_ = parentColor;
    InheritColor();
}

void TControl::InheritColor()
{
    // The comparison also ends the walk down the tree: a child that already has the colour does
    // not pass it on again.
    if (!parentColor_ || !parent_ || color_ == parent_->Color())
        return;
    color_ = parent_->Color();
    ColorChanged();
}

void TControl::SetParentFont(bool parentFont)
{
    if (parentFont_ == parentFont)
        return;
    parentFont_ = parentFont;
    InheritFont();
}

void TControl::InheritFont()
{
    if (!parentFont_ || !parent_)
        return;
    // Up during the assignment, so that a change reported by the font is not taken for a choice of
    // the control's own.
    inheritingFont_ = true;
    font_ = parent_->Font();
    inheritingFont_ = false;
}

void TControl::SetShowHint(bool showHint)
{
    // As with the colour, an explicit value ends the inheritance even when it changes nothing.
    parentShowHint_ = false;
    if (showHint_ == showHint)
        return;
    showHint_ = showHint;
    ShowHintChanged();
}

void TControl::SetParentShowHint(bool parentShowHint)
{
    parentShowHint_ = parentShowHint;
    InheritShowHint();
}

void TControl::InheritShowHint()
{
    if (!parentShowHint_ || !parent_ || showHint_ == parent_->ShowHint())
        return;
    showHint_ = parent_->ShowHint();
    ShowHintChanged();
}

void TControl::SetCaption(const std::string& caption)
{
    if (caption_ == caption)
        return;
    caption_ = caption;
    CaptionChanged();
}

void TControl::ScaleBy(int multiplier, int divider)
{
    const int left = MulDiv(Left(), multiplier, divider);
    const int top = MulDiv(Top(), multiplier, divider);
    // The far edges are scaled, not the extents, so neighbours stay edge to edge.
    const std::int64_t width = std::int64_t{MulDiv(Left() + Width(), multiplier, divider)} - left;
    // The difference of two ints may not fit in an int, hence the 64 bits. At 3/2, Top 4 and
    // Height 2 give a top of 6 and a far edge of 9, so the height becomes 3.
    const std::int64_t height = std::int64_t{MulDiv(Top() + Height(), multiplier, divider)} - top;
    SetBounds(left, top, Saturated(width), Saturated(height));
    // The font after the bounds, so that a control sized by its text
    // measures itself in the new font last.
    if (!parentFont_)
        font_.ScaleSize(multiplier, divider);
}

void TControl::KeepDesign()
{
    // ScaleDesign goes back to these values each time, so rounding does not add up over several
    // changes of resolution.
    designBounds_ = bounds_;
    designFontHeight_ = font_.Height();
    designParentFont_ = parentFont_;
}

void TControl::ScaleDesign(int pixelsPerInch, int multiplier, int divider)
{
    // What the program chose in points after the definition was read is
    // chosen again at the new resolution, after the design is scaled.
    const std::optional<int> chosenSize = font_.ChosenSize();
    font_.SetPixelsPerInch(pixelsPerInch);
    // A control designed to follow its parent's font does so again. Otherwise the design height is
    // put back, unless a size in points was chosen, which is applied at the end instead.
    if (designParentFont_)
        SetParentFont(true);
    else if (!chosenSize)
        font_.SetHeight(designFontHeight_);
    SetBounds(designBounds_.left(), designBounds_.top(), designBounds_.width(), designBounds_.height());
    // Called by its qualified name so that a windowed control does not scale its children here;
    // ScaleChildrenDesign deals with them. Since the design bounds were just restored, a Left of 8
    // at 3/2 gives 12 on every call, not 18 on the second.
    if (multiplier != divider)
        TControl::ScaleBy(multiplier, divider);
    // Comes after ScaleBy, which would otherwise multiply a size that already follows the new
    // resolution.
    if (chosenSize)
        font_.SetSize(*chosenSize);
    // A control sized by its text measures it again.
    Loaded();
}

// ---- TGraphicControl ------------------------------------------------------

void TGraphicControl::Invalidate()
{
    // A graphic control has no widget, so its parent repaints the area, given in the parent's
    // client coordinates.
    if (Parent() && Visible())
        Parent()->InvalidateRect(BoundsRect());
}

void TGraphicControl::BoundsChanged(const QRect& oldBounds)
{
    if (Parent() && Visible()) {
        Parent()->InvalidateRect(oldBounds);
        Parent()->InvalidateRect(BoundsRect());
    }
}

void TGraphicControl::VisibleChanged()
{
    // Visible is not tested here, since a control that has just been hidden must have its area
    // repainted too.
    if (Parent()) {
        Parent()->InvalidateRect(BoundsRect());
        // A parent may be named after what it shows.
        Parent()->AccessibleNameChanged();
    }
    accessible_.VisibilityChanged();
}

// ---- TWinControl ----------------------------------------------------------

TWinControl::TWinControl(TComponent* owner) : TControl(owner)
{
    RegisterProperty("AccessibleDescription", &TWinControl::SetAccessibleDescription);
    RegisterProperty("TabOrder", &TWinControl::SetTabOrder);
    RegisterProperty("TabStop", &TWinControl::SetTabStop);
}

TWinControl::~TWinControl()
{
    // What this control owns goes first, while its widget still exists.
    DestroyComponents();
    // Owned controls have already taken themselves off this list, so those left belong to another
    // owner. Their widgets are detached because Qt deletes child widgets together with their
    // parent.
    for (TControl* control : controls_) {
        control->parent_ = nullptr;
        if (auto* windowed = dynamic_cast<TWinControl*>(control); windowed && windowed->Handle())
            widgetset::SetParent(*windowed->Handle(), nullptr);
    }
}

void TWinControl::SetHandle(widgetset::WidgetHandle widget)
{
    widget_ = std::move(widget);
    // Focus is off until SetTabStop turns it on, so a constructor calls that after this. The
    // widget must not be null.
    widgetset::SetFocusable(*widget_, false);
}

void TWinControl::InsertControl(TControl* control) { controls_.push_back(control); }

void TWinControl::RemoveControl(TControl* control)
{
    std::erase(controls_, control);
    // Reads the control's bounds, which are still there when its destructor makes this call.
    InvalidateRect(control->BoundsRect());
}

void TWinControl::SetTabOrder(int tabOrder) { tabOrder_ = tabOrder; }

void TWinControl::SetTabStop(bool tabStop)
{
    // Kept even without a widget, though SetHandle does not apply it to one made later.
    tabStop_ = tabStop;
    if (widget_)
        widgetset::SetFocusable(*widget_, tabStop);
}

void TWinControl::SetAccessibleDescription(const std::string& description)
{
    if (accessibleDescription_ == description)
        return;
    accessibleDescription_ = description;
    if (widget_)
        widgetset::SetAccessibleDescription(*widget_, description);
}

void TWinControl::AccessibleNameChanged()
{
    if (widget_)
        widgetset::AccessibleNameChanged(*widget_);
}

bool TWinControl::CanFocus() const
{
    // One hidden control anywhere up the chain of parents is enough to rule out the focus.
    for (const TControl* control = this; control; control = control->Parent())
        if (!control->Visible())
            return false;
    return widget_ != nullptr;
}

bool TWinControl::Focused() const { return widget_ && widgetset::HasFocus(*widget_); }

void TWinControl::SetFocus()
{
    if (widget_)
        widgetset::SetFocus(*widget_);
}

TControl* TWinControl::GraphicControlAt(QPoint point) const
{
    // Searched backwards because PaintControls draws forwards: where controls overlap, the one
    // drawn last lies on top and is found first. The point is in the same client coordinates as
    // the bounds.
    for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
        TControl* control = *it;
        if (control->Visible() && !dynamic_cast<TWinControl*>(control) && control->BoundsRect().contains(point))
            return control;
    }
    return nullptr;
}

void TWinControl::Invalidate()
{
    if (widget_)
        widgetset::Update(*widget_);
}

void TWinControl::InvalidateRect(const QRect& rect)
{
    if (QWidget* client = ClientWidget())
        widgetset::Update(*client, rect);
}

void TWinControl::PaintWindow(TCanvas& canvas)
{
    // The background goes first, as it would cover the graphic controls. A client widget must
    // exist, since its size is read.
    canvas.FillRect(QRect(QPoint(0, 0), widgetset::Size(*ClientWidget())), Color());
    PaintControls(canvas);
}

void TWinControl::PaintControls(TCanvas& canvas)
{
    for (TControl* control : controls_) {
        // Windowed controls are passed over, as they have widgets of their own.
        auto* graphic = dynamic_cast<TGraphicControl*>(control);
        if (!graphic || !graphic->Visible() || !canvas.NeedsPainting(graphic->BoundsRect()))
            continue;
        // Restores the painter when it goes out of scope at the end of each turn, so one control's
        // origin and clipping do not carry over to the next.
        TCanvas own = canvas.ChildCanvas(graphic->BoundsRect());
        graphic->Paint(own);
    }
}

void TWinControl::ScaleBy(int multiplier, int divider)
{
    // Works on a copy, so the loop holds even if scaling a child changes the list. Children that
    // follow this control's font do not scale theirs; they get it through FontChanged once it is
    // scaled below.
    for (TControl* control : std::vector<TControl*>(controls_))
        control->ScaleBy(multiplier, divider);
    TControl::ScaleBy(multiplier, divider);
}

void TWinControl::KeepDesign()
{
    for (TControl* control : controls_)
        control->KeepDesign();
    TControl::KeepDesign();
}

void TWinControl::ScaleDesign(int pixelsPerInch, int multiplier, int divider)
{
    // The control's own font first, which its children may take.
    TControl::ScaleDesign(pixelsPerInch, multiplier, divider);
    ScaleChildrenDesign(pixelsPerInch, multiplier, divider);
}

void TWinControl::ScaleChildrenDesign(int pixelsPerInch, int multiplier, int divider)
{
    for (TControl* control : std::vector<TControl*>(controls_))
        control->ScaleDesign(pixelsPerInch, multiplier, divider);
}

void TWinControl::BoundsChanged(const QRect&)
{
    if (widget_)
        widgetset::SetGeometry(*widget_, BoundsRect());
}

void TWinControl::VisibleChanged()
{
    // A Qt widget without a parent would appear as a window of its own, so it is shown only when
    // it has one.
    if (widget_)
        widgetset::SetVisible(*widget_, Visible() && Parent());
}

void TWinControl::ParentChanged()
{
    if (!widget_)
        return;
    widgetset::SetParent(*widget_, Parent() ? Parent()->ClientWidget() : nullptr);
    widgetset::SetGeometry(*widget_, BoundsRect());
    // Qt hides a widget when its parent changes, so visibility is set again, after the geometry to
    // avoid showing it in the wrong place.
    widgetset::SetVisible(*widget_, Visible() && Parent());
}

void TWinControl::FontChanged()
{
    if (widget_)
        widgetset::SetFont(*widget_, Font().ToQFont());
    // Reaches graphic controls as well, and through windowed children the levels below; a control
    // with a font of its own ignores the call.
    for (TControl* control : controls_)
        control->InheritFont();
    Invalidate();
}

void TWinControl::ShowHintChanged()
{
    for (TControl* control : controls_)
        control->InheritShowHint();
}

void TWinControl::ColorChanged()
{
    // Each child that takes the new colour runs its own ColorChanged, so the change travels down
    // until it meets controls that have their own colour or already match.
    for (TControl* control : controls_)
        control->InheritColor();
    Invalidate();
}

} // namespace vcl

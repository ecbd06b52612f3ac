/*
 * Runs a top-level window on top of two widgets, the window itself and the client surface its
 * children sit on. The constructor creates both and registers properties, most of which only store
 * values until the native window is made, placed or laid out. Showing goes through HandleNeeded,
 * which creates the native window once, then placement, then visibility. Changes to children feed
 * the scroll range, and a new screen resolution lays the form out again from its design.
 */
#include "vcl/Form.h"

#include "vcl/Application.h"
#include "vcl/EventBarrier.h"
#include "vcl/Properties.h"
#include "vcl/Screen.h"
#include "vcl/graphics/Icon.h"

#include <QString>

namespace vcl {

TForm::TForm(TComponent* owner) : TWinControl(owner)
{
    widgetset::FormWidgets widgets = widgetset::CreateFormWindow(*this);
    // Both raw pointers are taken before the move below, which hands the window over and leaves
    // widgets.window empty.
    window_ = widgets.window.get();
    surface_ = widgets.client;
    SetHandle(std::move(widgets.window));
    // A control starts with visible_ true, so the form is switched to hidden here and waits for
    // Show.
    SetVisible(false);

    RegisterCaptionProperty();
    // Only the design size is recorded; the window is not resized here.
    RegisterProperty("ClientWidth", [this](int width) { designClientSize_.setWidth(width); });
    RegisterProperty("ClientHeight", [this](int height) { designClientSize_.setHeight(height); });
    RegisterProperty("BorderStyle", &TForm::borderStyle_);
    RegisterProperty("Position", &TForm::position_);
    RegisterProperty("AutoScroll", &TForm::autoScroll_);
    RegisterProperty("Scaled", &TForm::scaled_);
    RegisterProperty("PixelsPerInch", &TForm::designPixelsPerInch_);
    RegisterProperty("TextHeight", &TForm::designTextHeight_);
    // OnCreate always comes once construction is complete.
    RegisterProperty("OldCreateOrder", [](bool oldCreateOrder) {
        if (oldCreateOrder)
            throw EPropertyValue();
    });
    RegisterProperty("Icon.Data", [this](const TFormValue::Binary& data) {
        // The new icon is built before the old one is replaced, so data that makes TIcon throw
        // leaves icon_ as it was.
        icon_ = std::make_unique<TIcon>(data.Span());
        ApplyIcon();
    });
    RegisterEvent("OnCreate", &OnCreate);
}

TForm::~TForm()
{
    // Runs first, while the form's own members still exist.
    DestroyComponents();
    if (Application)
        Application->MainFormDestroyed(this);
}

QWidget* TForm::ClientWidget() const { return surface_; }

int TForm::ClientWidth() const { return widgetset::ClientSize(*window_).width(); }

int TForm::ClientHeight() const { return widgetset::ClientSize(*window_).height(); }

void TForm::SetClientSize(int width, int height)
{
    widgetset::SetClientSize(*window_, QSize(width, height));
    HandleNeeded();
}

void TForm::HandleNeeded()
{
    // Makes repeated calls harmless: SetClientSize and Show both come through here.
    if (widgetset::HasNativeWindow(*window_))
        return;
    widgetset::CreateNativeWindow(*window_, borderStyle_);
    ApplyIcon();
}

void TForm::ApplyIcon()
{
    // The form's own icon wins; the application's is the fallback.
    if (icon_)
        widgetset::SetWindowIcon(*window_, icon_->Handle());
    else if (Application && Application->Icon())
        widgetset::SetWindowIcon(*window_, Application->Icon()->Handle());
}

void TForm::ApplyShowCommand(int showCommand)
{
    constexpr int kShowMaximized = 3;
    constexpr int kShowMinNoActive = 7;
    // Show reads windowState_, so this has to be called before it to affect how the window
    // appears.
    if (showCommand == kShowMaximized)
        windowState_ = TWindowState::wsMaximized;
    else if (showCommand == kShowMinNoActive)
        windowState_ = TWindowState::wsMinimized;
}

void TForm::Show()
{
    HandleNeeded();
    // Placed as Position says the first time only; shown again, the window
    // stays where it was.
    const bool centre = position_ == TPosition::poDesktopCenter;
    position_ = TPosition::poDesigned;
    widgetset::PlaceBeforeShowing(*window_, windowState_, centre);
    SetVisible(true);
}

void TForm::VisibleChanged()
{
    if (Visible())
        widgetset::ShowWindow(*window_, windowState_);
    else
        widgetset::SetVisible(*window_, false);
}

void TForm::Close()
{
    if (Application && Application->MainForm() == this)
        Application->Terminate();
    else
        SetVisible(false);
}

void TForm::AfterConstruction()
{
    RunEvent([this] {
        if (OnCreate)
            OnCreate(this);
    });
}

void TForm::BoundsChanged(const QRect&)
{
    // The form's stored place and size have no effect: the window is placed
    // when first shown and sized by its client size.
}

void TForm::CaptionChanged() { widgetset::SetWindowTitle(*window_, QString::fromStdString(Caption())); }

void TForm::Invalidate()
{
    widgetset::Update(*window_);
    widgetset::Update(*surface_);
}

QSize TForm::ScrollRange() const
{
    QSize range;
    for (int index = 0; index < ControlCount(); ++index) {
        const TControl* control = Controls(index);
        // QRect::right() is left + width - 1, hence the + 1: a child at left 10 with width 100
        // gives 109 + 1 = 110. With no visible child the result stays a default QSize, -1 by -1.
        if (control->Visible())
            range = range.expandedTo(QSize(control->BoundsRect().right() + 1, control->BoundsRect().bottom() + 1));
    }
    return range;
}

void TForm::ChildBoundsChanged() { UpdateScrollRange(); }

void TForm::ScreenResolutionChanged()
{
    // Without a change of resolution the layout and the client size are left alone.
    if (ScreenPixelsPerInch() == scaledPixelsPerInch_)
        return;
    const QSize client = ScaleToScreen();
    SetClientSize(client.width(), client.height());
}

void TForm::UpdateScrollRange()
{
    if (autoScroll_)
        widgetset::SetMinimumSize(*surface_, ScrollRange());
}

} // namespace vcl

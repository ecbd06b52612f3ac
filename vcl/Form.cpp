#include "vcl/Form.h"

#include "vcl/Application.h"
#include "vcl/Events.h"
#include "vcl/FormReader.h"
#include "vcl/FrameExtents.h"
#include "vcl/Messages.h"
#include "vcl/Properties.h"
#include "vcl/Screen.h"
#include "vcl/Widgets.h"
#include "vcl/graphics/Icon.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QResource>
#include <QScreen>
#include <QScrollArea>
#include <QWindow>

#include <algorithm>
#include <optional>
#include <vector>

namespace vcl {

// The top-level window of a form. Its whole inside is a scroll area whose
// widget is the form's client surface.
class FormWindow : public QWidget, public TControlHost {
public:
    // A title bar with the system menu, minimise, maximise and close boxes.
    explicit FormWindow(TForm& form)
        : QWidget(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                               | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint),
          form_(form)
    {
    }
    TWinControl& HostedControl() const override { return form_; }

protected:
    void closeEvent(QCloseEvent* event) override
    {
        // Closing goes through the form, which decides what it means.
        event->ignore();
        RunEvent([this] { form_.Close(); });
    }

    void resizeEvent(QResizeEvent*) override
    {
        form_.scrollArea_->setGeometry(rect());
        form_.FollowClientSize();
    }

    void changeEvent(QEvent* event) override
    {
        if (event->type() == QEvent::ActivationChange && isActiveWindow() && !focusWidget())
            RunEvent([this] { form_.SelectFirst(); });
        if (event->type() == QEvent::WindowStateChange) {
            const Qt::WindowStates state = windowState();
            const TWindowState previous = form_.windowState_;
            form_.windowState_ = state & Qt::WindowMinimized   ? TWindowState::wsMinimized
                               : state & Qt::WindowMaximized ? TWindowState::wsMaximized
                                                              : TWindowState::wsNormal;
            form_.FollowWindowState(previous);
        }
        QWidget::changeEvent(event);
    }

private:
    TForm& form_;
};

namespace {

// The scrolling frame round the client area. The form's keys are its
// controls' own: a key that none of them takes scrolls nothing. The wheel
// still scrolls.
class ClientScrollArea : public QScrollArea {
public:
    using QScrollArea::QScrollArea;

protected:
    void keyPressEvent(QKeyEvent* event) override { event->ignore(); }
};

} // namespace

TForm::TForm(TComponent* owner) : TWinControl(owner)
{
    auto window = std::make_unique<FormWindow>(*this);
    window_ = window.get();
    scrollArea_ = new ClientScrollArea(window_);
    scrollArea_->setFrameShape(QFrame::NoFrame);
    // Only the controls take the focus, never the scrolling frame round them.
    scrollArea_->setFocusPolicy(Qt::NoFocus);
    scrollArea_->setWidgetResizable(true);
    surface_ = new ControlSurface(*this);
    surface_->setMouseTracking(true);
    scrollArea_->setWidget(surface_);
    SetHandle(std::move(window));
    window_->setMouseTracking(true);
    SetVisible(false);

    RegisterCaptionProperty();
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
        icon_ = std::make_unique<TIcon>(data.Span());
        ApplyIcon();
    });
    RegisterEvent("OnCreate", &OnCreate);
}

TForm::~TForm()
{
    lateFrameWatch_.reset();
    DestroyComponents();
    if (Application)
        Application->MainFormDestroyed(this);
}

QWidget* TForm::ClientWidget() const { return surface_; }

int TForm::ClientWidth() const { return window_->width(); }

int TForm::ClientHeight() const { return window_->height(); }

void TForm::SetClientSize(int width, int height)
{
    fixedClientSize_ = QSize(width, height);
    window_->resize(width, height);
    HandleNeeded();
}

void TForm::HandleNeeded()
{
    if (window_->windowHandle() && window_->windowHandle()->handle())
        return;
    window_->winId();
    ApplyFrameStyle();
    ApplyIcon();
}

void TForm::ApplyFrameStyle()
{
    QWindow* native = window_->windowHandle();
    if (!native || borderStyle_ != TBorderStyle::bsSingle)
        return;
    // A Wayland compositor offers no way to keep a frame from being dragged but
    // a fixed size.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        window_->setFixedSize(fixedClientSize_);
        return;
    }
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    // A thin frame that cannot be dragged: window managers grant maximise
    // only to resizable windows, so the frame stays resizable in name but
    // grows in steps larger than any screen. Maximised, the window has no
    // steps, for the window managers that keep them then (KWin).
    constexpr int kBeyondAnyScreen = 1 << 15;
    const bool steps = windowState_ != TWindowState::wsMaximized;
    native->setBaseSize(steps ? fixedClientSize_ : QSize());
    native->setSizeIncrement(steps ? QSize(kBeyondAnyScreen, kBeyondAnyScreen) : QSize());
}

void TForm::FollowWindowState(TWindowState previous)
{
    if (windowState_ == previous || !window_->windowHandle())
        return;
    // Taken out of the maximised state on the way to being maximised again.
    if (maximisingAgain_ && windowState_ != TWindowState::wsMaximized)
        return;
    ApplyFrameStyle();
    if (windowState_ == TWindowState::wsNormal && frameToCentreWith_) {
        CentreWithFrame(*frameToCentreWith_);
        frameToCentreWith_.reset();
    }
    // A window manager that keeps the size steps in the maximised state has
    // just maximised the window within them: asked again, without them, it
    // fills the screen.
    if (windowState_ == TWindowState::wsMaximized && !maximisingAgain_ && !ClientGrown()
        && borderStyle_ == TBorderStyle::bsSingle && WindowManagerKeepsSizeStepsWhenMaximised()) {
        maximisingAgain_ = true;
        RequestMaximiseAgain(*window_);
    }
}

bool TForm::ClientGrown() const
{
    return window_->width() > fixedClientSize_.width() && window_->height() > fixedClientSize_.height();
}

void TForm::FollowClientSize()
{
    if (maximisingAgain_ && ClientGrown())
        maximisingAgain_ = false;
}

void TForm::ApplyIcon()
{
    if (icon_)
        window_->setWindowIcon(icon_->Handle());
    else if (Application && Application->Icon())
        window_->setWindowIcon(Application->Icon()->Handle());
}

void TForm::ApplyShowCommand(int showCommand)
{
    constexpr int kShowMaximized = 3;
    constexpr int kShowMinNoActive = 7;
    if (showCommand == kShowMaximized)
        windowState_ = TWindowState::wsMaximized;
    else if (showCommand == kShowMinNoActive)
        windowState_ = TWindowState::wsMinimized;
}

void TForm::PlaceOnDesktop()
{
    if (position_ != TPosition::poDesktopCenter)
        return;
    position_ = TPosition::poDesigned;
    const std::optional<QMargins> frame = RequestFrameExtents(*window_);
    CentreWithFrame(frame.value_or(QMargins()));
    // Qt gives a hidden window's new place to the native window only when it
    // shows it, and that resets the native window's state: a window shown
    // minimised would come up normal. So the native window takes it now.
    if (QWindow* native = window_->windowHandle())
        native->setGeometry(window_->geometry());
    // Placed without its frame: a window manager that starts later, or answers
    // late, frames the window where it stands, half a frame off the centre.
    // Its first word of the frame puts it back in the centre.
    // A window shown maximised or minimised is re-centred when it is restored.
    if (!frame)
        lateFrameWatch_ = std::make_unique<FrameExtentsWatch>(*window_, [this](QMargins reported) {
            if (windowState_ == TWindowState::wsNormal)
                CentreWithFrame(reported);
            else
                frameToCentreWith_ = reported;
        });
}

void TForm::CentreWithFrame(const QMargins& frame)
{
    // The size it has in the normal state, whatever Qt last heard of it.
    const QSize outer = fixedClientSize_.grownBy(frame);
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize desktop = screen ? screen->virtualSize() : outer;
    const QPoint frameTopLeft = DesktopCenterPosition(desktop, outer);
    // Placed by its client area: where Qt already knows the frame, move()
    // would take the point for the frame's corner.
    window_->setGeometry(QRect(frameTopLeft + QPoint(frame.left(), frame.top()), fixedClientSize_));
}

void TForm::Show()
{
    HandleNeeded();
    // The state it is shown in decides the size steps.
    ApplyFrameStyle();
    PlaceOnDesktop();
    SetVisible(true);
}

void TForm::VisibleChanged()
{
    if (!Visible()) {
        window_->hide();
        return;
    }
    switch (windowState_) {
    case TWindowState::wsMaximized:
        window_->showMaximized();
        break;
    case TWindowState::wsMinimized:
        window_->showMinimized();
        break;
    case TWindowState::wsNormal:
        window_->showNormal();
        window_->raise();
        window_->activateWindow();
        break;
    }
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

void TForm::CaptionChanged() { window_->setWindowTitle(QString::fromStdString(Caption())); }

void TForm::Invalidate()
{
    window_->update();
    surface_->update();
}

QSize TForm::ScrollRange() const
{
    QSize range;
    for (int index = 0; index < ControlCount(); ++index) {
        const TControl* control = Controls(index);
        if (control->Visible())
            range = range.expandedTo(QSize(control->BoundsRect().right() + 1, control->BoundsRect().bottom() + 1));
    }
    return range;
}

void TForm::ChildBoundsChanged()
{
    if (autoScroll_)
        surface_->setMinimumSize(ScrollRange());
}

namespace {

// Windowed children of a control in tab order.
std::vector<TWinControl*> WindowedChildrenInTabOrder(const TWinControl& parent)
{
    std::vector<TWinControl*> children;
    for (int index = 0; index < parent.ControlCount(); ++index)
        if (auto* windowed = dynamic_cast<TWinControl*>(parent.Controls(index)))
            children.push_back(windowed);
    std::stable_sort(children.begin(), children.end(),
                     [](const TWinControl* a, const TWinControl* b) { return a->TabOrder() < b->TabOrder(); });
    return children;
}

TWinControl* FirstTabStop(const TWinControl& parent)
{
    for (TWinControl* child : WindowedChildrenInTabOrder(parent)) {
        if (child->TabStop() && child->CanFocus())
            return child;
        if (TWinControl* inner = FirstTabStop(*child))
            return inner;
    }
    return nullptr;
}

void ApplyTabOrder(const TWinControl& parent)
{
    QWidget* previous = nullptr;
    for (TWinControl* child : WindowedChildrenInTabOrder(parent)) {
        if (previous)
            QWidget::setTabOrder(previous, child->Handle());
        previous = child->Handle();
        ApplyTabOrder(*child);
    }
}

} // namespace

void TForm::SelectFirst()
{
    if (TWinControl* first = FirstTabStop(*this))
        first->SetFocus();
}

bool TForm::SelectNextByArrow(const TWinControl& from, bool forward)
{
    std::vector<TWinControl*> children = WindowedChildrenInTabOrder(*this);
    std::erase_if(children, [](const TWinControl* child) { return !child->CanFocus(); });
    const auto current = std::find(children.begin(), children.end(), &from);
    if (current == children.end())
        return false;
    const auto count = std::ptrdiff_t(children.size());
    const std::ptrdiff_t index = current - children.begin();
    children[std::size_t((index + (forward ? 1 : count - 1)) % count)]->SetFocus();
    return true;
}

void TForm::ReadDefinition(const std::string& className, const THandlerTable& handlers)
{
    std::string resourceName = className;
    std::transform(resourceName.begin(), resourceName.end(), resourceName.begin(),
                   [](unsigned char c) { return char(std::toupper(c)); });
    const QResource resource(QStringLiteral(":/forms/") + QString::fromStdString(resourceName));
    if (!resource.isValid())
        throw EResNotFound(ResourceNotFound(className));
    const TFormObject definition = ReadDefinitionResource(resource);
    if (definition.className != className)
        throw EReadError(DefinitionOfOtherClass(definition.className, className));

    ReadFormObject(*this, definition, handlers);
    ApplyTabOrder(*this);
    if (scaled_)
        ScaleToScreen();
    SetClientSize(designClientSize_.width(), designClientSize_.height());
}

void TForm::ScaleToScreen()
{
    const int pixelsPerInch = ScreenPixelsPerInch();
    if (pixelsPerInch != designPixelsPerInch_)
        Font().SetHeight(MulDiv(Font().Height(), pixelsPerInch, designPixelsPerInch_));
    // The height of "0" in the form font: its character cell.
    const int textHeight = Font().CellHeight();
    if (designTextHeight_ <= 0 || textHeight == designTextHeight_)
        return;
    for (int index = 0; index < ControlCount(); ++index)
        Controls(index)->ScaleBy(textHeight, designTextHeight_);
    designClientSize_ = QSize(MulDiv(designClientSize_.width(), textHeight, designTextHeight_),
                              MulDiv(designClientSize_.height(), textHeight, designTextHeight_));
}

TForm* GetParentForm(const TControl& control)
{
    const TControl* top = &control;
    while (top->Parent())
        top = top->Parent();
    return dynamic_cast<TForm*>(const_cast<TControl*>(top));
}

bool MoveFocusByArrowKey(TWinControl& control, const QKeyEvent& event)
{
    const int key = event.key();
    if (key != Qt::Key_Left && key != Qt::Key_Right && key != Qt::Key_Up && key != Qt::Key_Down)
        return false;
    TForm* form = GetParentForm(control);
    return form && form->SelectNextByArrow(control, key == Qt::Key_Right || key == Qt::Key_Down);
}

} // namespace vcl

/*
 * Decides when the hint window comes and goes as the pointer moves over controls. PointerAt picks
 * a control and starts the show timer; when that expires the text is shown and the hide timer
 * starts. hintControl_ remembers the control throughout, so movement within it starts nothing new,
 * and hintActive_ selects the shorter pause for the next one. CancelHint ends a hint but remembers
 * the control, while ForgetHint drops both.
 */
#include "vcl/Hints.h"

#include "vcl/Application.h"
#include "vcl/Control.h"

#include <QString>

#include <optional>

namespace vcl {

THintManager::THintManager(TApplication& application)
    : application_(application), window_(widgetset::CreateHintWindow())
{
    showTimer_.setSingleShot(true);
    hideTimer_.setSingleShot(true);
    // The pauses are the least time a hint waits and stays; Qt's default
    // coarse timers may fire up to 5% early.
    showTimer_.setTimerType(Qt::PreciseTimer);
    hideTimer_.setTimerType(Qt::PreciseTimer);
    // With an interval of 0 this fires when the event loop next runs, so several RecheckSoon calls
    // in a row cost one look.
    recheckTimer_.setSingleShot(true);
    recheckTimer_.setInterval(0);
    connect(&showTimer_, &QTimer::timeout, this, [this] { ShowTimerExpired(); });
    connect(&hideTimer_, &QTimer::timeout, this, [this] { HideHint(); });
    connect(&recheckTimer_, &QTimer::timeout, this, [this] {
        if (const std::optional<QPoint> pointer = widgetset::PointerPosition())
            PointerAt(*pointer);
        else
            ForgetHint();
    });
    events_ = widgetset::WatchHintEvents(*this);
}

THintManager::~THintManager() = default;

void THintManager::SetEnabled(bool enabled)
{
    enabled_ = enabled;
    if (!enabled_)
        ForgetHint();
}

TControl* THintManager::HintControlAt(QWidget* widget, QPoint localPoint)
{
    TWinControl* windowed = widgetset::HostedControlOf(widget);
    if (!windowed)
        return nullptr;
    TControl* control = windowed;
    // A graphic control at the point takes precedence over the windowed control that holds it. If
    // the point cannot be mapped to the client widget, the windowed control stands.
    if (const QWidget* client = windowed->ClientWidget())
        if (const std::optional<QPoint> clientPoint = widgetset::MapToAncestor(*widget, *client, localPoint))
            if (TControl* graphic = windowed->GraphicControlAt(*clientPoint))
                control = graphic;
    while (control && !control->ShowHint())
        control = control->Parent();
    return control;
}

std::string THintManager::HintTextOf(const TControl& control)
{
    for (const TControl* holder = &control; holder; holder = holder->Parent()) {
        if (holder->Hint().empty())
            continue;
        const std::string& hint = holder->Hint();
        // Without a "|" find gives npos and the whole hint is taken. "Open|Opens a file" gives
        // "Open"; "|Opens a file" gives an empty text, and no parent is asked.
        return hint.substr(0, hint.find('|'));
    }
    return {};
}

void THintManager::PointerAt(QPoint globalPoint)
{
    if (!enabled_)
        return;
    QWidget* widget = widgetset::WidgetAt(globalPoint);
    // The hint window itself counts as no control, so a pointer over it takes the hint away.
    TControl* control = widget && widget != window_.get()
                            ? HintControlAt(widget, widgetset::MapFromGlobal(*widget, globalPoint))
                            : nullptr;
    if (!control) {
        ForgetHint();
        return;
    }
    // The hint comes up below where the pointer is when it shows, not where it came in.
    pointer_ = globalPoint;
    // Running timers are left alone, so small movements do not prolong the pause, and a hint that
    // was cancelled stays away.
    if (control == hintControl_)
        return;
    hintControl_ = control;
    widgetset::SetVisible(*window_, false);
    hideTimer_.stop();
    showTimer_.start(hintActive_ ? application_.HintShortPause : application_.HintPause);
}

void THintManager::ShowTimerExpired()
{
    if (!hintControl_)
        return;
    const std::string text = HintTextOf(*hintControl_);
    if (text.empty())
        return;
    widgetset::ActivateHint(*window_, QString::fromStdString(text), pointer_);
    hintActive_ = true;
    hideTimer_.start(application_.HintHidePause);
}

// hintActive_ stays true, so after a hint has timed out the next control still gets the short
// pause.
void THintManager::HideHint() { widgetset::SetVisible(*window_, false); }

void THintManager::CancelHint()
{
    showTimer_.stop();
    hideTimer_.stop();
    widgetset::SetVisible(*window_, false);
    hintActive_ = false;
}

void THintManager::ForgetHint()
{
    CancelHint();
    hintControl_ = nullptr;
}

void THintManager::ControlDestroyed(const TControl* control)
{
    // The pointer is only compared, never followed, so the control may already be partly
    // destroyed.
    if (hintControl_ == control)
        ForgetHint();
}

void THintManager::RecheckSoon()
{
    if (enabled_)
        recheckTimer_.start();
}

} // namespace vcl

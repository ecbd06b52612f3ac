#pragma once

#include "vcl/WidgetSet.h"

#include <QObject>
#include <QPoint>
#include <QTimer>

#include <memory>
#include <string>

namespace vcl {

class TApplication;
class TControl;

// Shows the hint of the control the pointer rests on, with the application's
// pauses: HintPause before the first, HintShortPause while one is showing,
// HintHidePause until it goes. A key, a mouse button, the wheel, leaving the
// window or (de)activation takes it away; it does not come back while the
// pointer stays on the same control.
class THintManager : public QObject {
public:
    explicit THintManager(TApplication& application);
    ~THintManager() override;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    // The control whose hint would show for a pointer over the given widget
    // point: the topmost visible control there, or its nearest parent whose
    // ShowHint is true.
    static TControl* HintControlAt(QWidget* widget, QPoint localPoint);
    // The hint text of a control: its own or its nearest parent's non-empty
    // Hint, cut before the first "|".
    static std::string HintTextOf(const TControl& control);

    void CancelHint();
    // Forgets a control that is going away.
    void ControlDestroyed(const TControl* control);
    // Looks again at what lies under the pointer, for when a control has
    // appeared or gone there without the pointer moving.
    void RecheckSoon();
    // The pointer is at a point of the screen: whatever lies under it decides.
    void PointerAt(QPoint globalPoint);
    // Takes the hint away and forgets its control, so the next one waits the full pause.
    void ForgetHint();

    // The window the hint shows in.
    const QWidget* Window() const { return window_.get(); }

private:
    void ShowTimerExpired();
    void HideHint();

    TApplication& application_;
    widgetset::WidgetHandle window_;
    // Tells the manager what the pointer, the keys and the windows do.
    std::unique_ptr<QObject> events_;
    QTimer showTimer_;
    QTimer hideTimer_;
    QTimer recheckTimer_;
    TControl* hintControl_ = nullptr;
    // Where the pointer was last seen over the hint control.
    QPoint pointer_;
    bool hintActive_ = false;
    bool enabled_ = true;
};

} // namespace vcl

#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <memory>
#include <string>

namespace vcl {

class TApplication;
class TControl;

// The tooltip window: a pop-up without a title bar that is never activated,
// painted in clInfoBk with its text in clInfoText.
class THintWindow : public QWidget {
public:
    THintWindow();
    void ActivateHint(const QString& text, QPoint pointer);
    QString Text() const { return text_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
};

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

    const THintWindow* Window() const { return window_.get(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The pointer is at a point of the screen: whatever lies under it decides.
    void PointerAt(QPoint globalPoint);
    // Takes the hint away and forgets its control, so the next one waits the full pause.
    void ForgetHint();
    void ShowTimerExpired();
    void HideHint();

    TApplication& application_;
    std::unique_ptr<THintWindow> window_;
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

#include "vcl/Button.h"
#include "vcl/WidgetSet.h"
#include "vcl/qt/ControlSurface.h"
#include "vcl/qt/KeyRepeat.h"

#include <QKeyEvent>
#include <QPushButton>

#include <bitset>

namespace vcl::qt {
namespace {

class ButtonWidget : public QPushButton, public ControlHost {
public:
    explicit ButtonWidget(TButton& button) : button_(button)
    {
        // An auto-default button is drawn as the default one while it has the focus.
        setAutoDefault(true);
        setMouseTracking(true);
        connect(this, &QPushButton::clicked, this, [this] { button_.Click(); });
    }
    TWinControl& HostedControl() const override { return button_; }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (DownBeforeTheFocus(*event)) {
            ++pressesOfKeyDownBeforeFocus_;
            return;
        }
        if (MoveFocusByArrowKey(button_, *event))
            return;
        // One stroke, one press: a held key's repeats press nothing, whether
        // Qt marks them or they come as presses of a key still down.
        if (PressesTheButton(*event)) {
            if (event->isAutoRepeat() || heldKey_ == event->key())
                return;
            heldKey_ = event->key();
        }
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            if (event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))
                event->ignore();
            else
                click();
            return;
        }
        QPushButton::keyPressEvent(event);
    }

    void keyReleaseEvent(QKeyEvent* event) override
    {
        if (DownBeforeTheFocus(*event)) {
            if (event->isAutoRepeat())
                return;
            downBeforeFocus_.reset(event->nativeScanCode());
            // The snapshot of the keys is taken when the focus event is
            // handled, and a stroke that came just after the focus may be
            // down in it already: one press and its release is that stroke,
            // while a key held from before repeats, or is only let go.
            const bool freshStroke = pressesOfKeyDownBeforeFocus_ == 1;
            pressesOfKeyDownBeforeFocus_ = 0;
            if (freshStroke && PressesTheButton(*event) && !HasShiftCtrlOrAlt(*event))
                click();
            return;
        }
        if (!event->isAutoRepeat() && event->key() == heldKey_)
            heldKey_ = 0;
        QPushButton::keyReleaseEvent(event);
    }

    // A key already down when the focus comes was pressed for another
    // window, as the Return that started the program from a terminal: it
    // does nothing here until it is let go and struck again.
    void focusInEvent(QFocusEvent* event) override
    {
        downBeforeFocus_ = qt::KeysDown();
        pressesOfKeyDownBeforeFocus_ = 0;
        QPushButton::focusInEvent(event);
    }

    // A key let go while the focus was elsewhere is released here unseen.
    void focusOutEvent(QFocusEvent* event) override
    {
        heldKey_ = 0;
        QPushButton::focusOutEvent(event);
    }

private:
    bool DownBeforeTheFocus(const QKeyEvent& event) const
    {
        const auto code = event.nativeScanCode();
        return code < downBeforeFocus_.size() && downBeforeFocus_.test(code);
    }

    static bool HasShiftCtrlOrAlt(const QKeyEvent& event)
    {
        return (event.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) != 0;
    }

    static bool PressesTheButton(const QKeyEvent& event)
    {
        return event.key() == Qt::Key_Space || event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
    }

    TButton& button_;
    int heldKey_ = 0;
    std::bitset<256> downBeforeFocus_;
    int pressesOfKeyDownBeforeFocus_ = 0;
};

} // namespace
} // namespace vcl::qt

namespace vcl::widgetset {

WidgetHandle CreateButtonWidget(TButton& button) { return WidgetHandle(new qt::ButtonWidget(button)); }

void SetButtonText(QWidget& button, const QString& text) { static_cast<QPushButton&>(button).setText(text); }

} // namespace vcl::widgetset

#include "vcl/Button.h"

#include "vcl/Events.h"
#include "vcl/Form.h"
#include "vcl/Widgets.h"

#include <QKeyEvent>
#include <QPushButton>

namespace vcl {
namespace {

class ButtonWidget : public QPushButton, public TControlHost {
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
        if (MoveFocusByArrowKey(button_, *event))
            return;
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            if (event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))
                event->ignore();
            else
                click();
            return;
        }
        QPushButton::keyPressEvent(event);
    }

private:
    TButton& button_;
};

} // namespace

TButton::TButton(TComponent* owner) : TWinControl(owner)
{
    SetHandle(std::make_unique<ButtonWidget>(*this));
    SetTabStop(true);
    RegisterCaptionProperty();
    RegisterEvent("OnClick", &OnClick);
}

void TButton::Click()
{
    RunEvent([this] {
        if (OnClick)
            OnClick(this);
    });
}

void TButton::CaptionChanged() { static_cast<QPushButton*>(Handle())->setText(QString::fromStdString(Caption())); }

} // namespace vcl

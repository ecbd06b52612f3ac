#include "vcl/qt/ButtonWidget.h"

#include "vcl/Button.h"
#include "vcl/qt/ControlSurface.h"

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

qt::WidgetHandle qt::CreateButtonWidget(TButton& button) { return qt::WidgetHandle(new ButtonWidget(button)); }

void qt::SetButtonText(QWidget& button, const QString& text) { static_cast<QPushButton&>(button).setText(text); }

} // namespace vcl

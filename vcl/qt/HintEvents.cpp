#include "vcl/Hints.h"
#include "vcl/WidgetSet.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

namespace vcl::qt {
namespace {

class HintEventFilter : public QObject {
public:
    explicit HintEventFilter(THintManager& hints) : hints_(hints) { qApp->installEventFilter(this); }
    ~HintEventFilter() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseMove:
            // Looked at once, as the window gets it: a widget that ignores a move
            // passes it on to its parent, which lies under the pointer as well but
            // is not what the pointer rests on.
            if (watched->isWindowType()) {
                hints_.PointerAt(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
            }
            break;
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
            hints_.CancelHint();
            hints_.RecheckSoon();
            break;
        case QEvent::Leave:
            if (auto* widget = qobject_cast<QWidget*>(watched);
                widget && widget->isWindow() && widgetset::HostedControlOf(widget))
                hints_.ForgetHint();
            break;
        case QEvent::ApplicationStateChange:
        case QEvent::WindowActivate:
        case QEvent::WindowDeactivate:
            // Forgotten as well, so that a window opening under a resting
            // pointer still shows the hint once the pointer moves.
            hints_.ForgetHint();
            break;
        default:
            break;
        }
        return false;
    }

private:
    THintManager& hints_;
};

} // namespace
} // namespace vcl::qt

namespace vcl::widgetset {

std::unique_ptr<QObject> WatchHintEvents(THintManager& hints) { return std::make_unique<qt::HintEventFilter>(hints); }

} // namespace vcl::widgetset

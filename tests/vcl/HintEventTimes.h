#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QObject>
#include <QWidget>

#include <vector>

namespace test_support {

// When the events that drive a hint reached the application, in milliseconds
// on one clock: each pointer move and key press as a window gets it, before
// the hint machinery sees it, and each showing and hiding of the hint window.
class HintEventTimes : public QObject {
public:
    explicit HintEventTimes(const QWidget& hintWindow) : hintWindow_(hintWindow)
    {
        clock_.start();
        // Of the application's event filters, the one installed last sees an event first.
        qApp->installEventFilter(this);
    }
    ~HintEventTimes() override { qApp->removeEventFilter(this); }

    std::vector<double> moves, keys, shown, hidden;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const double now = double(clock_.nsecsElapsed()) / 1e6;
        switch (event->type()) {
        case QEvent::MouseMove:
            if (watched->isWindowType())
                moves.push_back(now);
            break;
        case QEvent::KeyPress:
            if (watched->isWindowType())
                keys.push_back(now);
            break;
        case QEvent::Show:
            if (watched == &hintWindow_)
                shown.push_back(now);
            break;
        case QEvent::Hide:
            if (watched == &hintWindow_)
                hidden.push_back(now);
            break;
        default:
            break;
        }
        return false;
    }

private:
    const QWidget& hintWindow_;
    QElapsedTimer clock_;
};

} // namespace test_support

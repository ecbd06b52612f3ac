// Loaded with LD_PRELOAD into a Qt Widgets program: writes CLOCK_MONOTONIC stamps, in
// nanoseconds, to the file that BENCH_PAINT_LOG names, one "what stamp" a line:
//   painted     the first paint of the top-level window has been handled (painted, flushed)
//   cpu         the CPU time of all the process's threads by then
//   press       a Space key press has reached the window
//   release     its release has reached the window
//   released    that key's release has been handled, with all it set off
//   repainted   the paint that followed the release has been handled
// The probe handles those events itself, inside its application event filter, so that each
// stamp falls after the program's own work on them; the program is not changed in any way.
// With BENCH_CLOCK_SECOND set, time() answers that second, so the program's clock-driven
// choices are known in advance. BENCH_PAINT_TRACE=1 also logs every paint and key event.

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <time.h>

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

std::int64_t Nanoseconds(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return std::int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
}

std::int64_t MonotonicNanoseconds() { return Nanoseconds(CLOCK_MONOTONIC); }

bool IsSpace(const QEvent* event)
{
    const auto* key = static_cast<const QKeyEvent*>(event);
    return key->key() == Qt::Key_Space && !key->isAutoRepeat();
}

class PaintProbe final : public QObject {
public:
    PaintProbe(const char* path, QObject* application)
        : QObject(application),
          log_(std::fopen(path, "w"), &std::fclose),
          trace_(qEnvironmentVariableIntValue("BENCH_PAINT_TRACE") == 1)
    {
    }

protected:
    bool eventFilter(QObject* target, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            Trace("paint", target);
        if (delivering_ || !log_)
            return false;
        switch (event->type()) {
        case QEvent::Expose:
        case QEvent::UpdateRequest:
            return OnPaintRequest(target, event);
        case QEvent::KeyPress:
            if (target == main_.data() && IsSpace(event) && pressed_ == 0) {
                pressed_ = MonotonicNanoseconds();
                Stamp("press", pressed_);
            }
            Trace("key press", target);
            return false;
        case QEvent::KeyRelease:
            if (target == main_.data() && IsSpace(event) && pressed_ != 0 && !released_) {
                Stamp("release", MonotonicNanoseconds());
                Deliver(target, event);
                released_ = true;
                Stamp("released", MonotonicNanoseconds());
                std::fflush(log_.get());
                Trace("key release", target);
                return true;
            }
            return false;
        default:
            return false;
        }
    }

private:
    // The top-level window's own paint requests: on its QWindow, or on its widget.
    QWindow* WindowOf(QObject* target) const
    {
        if (auto* window = qobject_cast<QWindow*>(target))
            return window->type() == Qt::Window || window->type() == Qt::Dialog ? window : nullptr;
        auto* widget = qobject_cast<QWidget*>(target);
        return widget && widget->isWindow() ? widget->windowHandle() : nullptr;
    }

    bool OnPaintRequest(QObject* target, QEvent* event)
    {
        QWindow* window = WindowOf(target);
        if (!window)
            return false;
        if (!main_ && event->type() == QEvent::Expose && window->isExposed())
            main_ = window;
        if (window != main_)
            return false;
        Deliver(target, event);
        const std::int64_t handled = MonotonicNanoseconds();
        Trace(event->type() == QEvent::Expose ? "expose" : "update request", target, handled);
        if (!painted_) {
            painted_ = true;
            Stamp("painted", handled);
            Stamp("cpu", Nanoseconds(CLOCK_PROCESS_CPUTIME_ID));
            std::fflush(log_.get());
        } else if (released_ && !repainted_) {
            repainted_ = true;
            Stamp("repainted", handled);
            std::fflush(log_.get());
        }
        return true;
    }

    void Deliver(QObject* target, QEvent* event)
    {
        delivering_ = true;
        QCoreApplication::sendEvent(target, event);
        delivering_ = false;
    }

    // Buffered, and written out at the end of each step the driver waits for.
    void Stamp(const char* what, std::int64_t nanoseconds)
    {
        std::fprintf(log_.get(), "%s %lld\n", what, static_cast<long long>(nanoseconds));
    }

    void Trace(const char* what, QObject* target, std::int64_t nanoseconds = MonotonicNanoseconds())
    {
        if (trace_)
            std::fprintf(stderr,
                         "probe %lld %s %s %s\n",
                         static_cast<long long>(nanoseconds),
                         what,
                         target->metaObject()->className(),
                         qPrintable(target->objectName()));
    }

    std::unique_ptr<std::FILE, decltype(&std::fclose)> log_;
    const bool trace_;
    QPointer<QWindow> main_;
    bool delivering_ = false;
    bool painted_ = false;
    std::int64_t pressed_ = 0;
    bool released_ = false;
    bool repainted_ = false;
};

// Runs inside the application object's constructor; the application owns the probe.
void InstallProbe()
{
    if (const char* path = std::getenv("BENCH_PAINT_LOG"))
        QCoreApplication::instance()->installEventFilter(new PaintProbe(path, QCoreApplication::instance()));
}

[[gnu::constructor]] void RegisterProbe() { qAddPreRoutine(InstallProbe); }

} // namespace

extern "C" time_t time(time_t* result)
{
    static const char* const fixed = std::getenv("BENCH_CLOCK_SECOND");
    time_t now = 0;
    if (fixed) {
        now = static_cast<time_t>(std::strtoll(fixed, nullptr, 10));
    } else {
        timespec real{};
        clock_gettime(CLOCK_REALTIME, &real);
        now = real.tv_sec;
    }
    if (result)
        *result = now;
    return now;
}

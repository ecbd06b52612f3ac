#include "vcl/EventBarrier.h"

#include "vcl/Application.h"

#include <QTimer>

#include <cstdio>

namespace vcl {

void RunEvent(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (...) {
        if (Application)
            Application->HandleException(std::current_exception());
        else
            std::fputs("an event handler raised an exception with no application to report it\n", stderr);
    }
}

void RunPaint(const std::function<void()>& paint)
{
    try {
        paint();
    } catch (...) {
        // A box must not open in the middle of painting: report right after.
        QTimer::singleShot(0, [exception = std::current_exception()] {
            if (Application)
                Application->HandleException(exception);
        });
    }
}

} // namespace vcl

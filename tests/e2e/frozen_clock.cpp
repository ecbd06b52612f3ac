// Loaded with LD_PRELOAD into the program: time() answers the second that
// FROZEN_CLOCK_SECOND names, so that the draw is known in advance. Every other
// clock runs on, so timers and events behave as ever.

#include <time.h>

#include <cstdlib>

extern "C" time_t time(time_t* result)
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    if (const char* frozen = std::getenv("FROZEN_CLOCK_SECOND"))
        now.tv_sec = static_cast<time_t>(std::strtoll(frozen, nullptr, 10));
    if (result)
        *result = now.tv_sec;
    return now.tv_sec;
}

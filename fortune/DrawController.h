#pragma once

#include "fortune/FortuneView.h"
#include "fortune/RandomSource.h"

#include <cstdint>
#include <functional>

namespace fortune {

// What the window's one button does: the first press draws a fortune from the
// clock and shows it, every later press closes the window. The window's form
// owns one controller and hands it its create and click events.
class TDrawController {
public:
    using TClock = std::function<std::uint32_t()>;

    explicit TDrawController(TFortuneView& view, TClock clock = ClockSeconds);

    // The form's create event: nothing drawn yet.
    void FormCreate();

    // The click event of Button1.
    void Button1Click();

private:
    void DrawAndShowFortune();

    TFortuneView& view_;
    TClock clock_;
    TRandomSource random_;
    std::int32_t drawn_ = 0;
};

} // namespace fortune

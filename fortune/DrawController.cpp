#include "fortune/DrawController.h"

#include "fortune/FortuneTable.h"

#include <utility>

namespace fortune {

TDrawController::TDrawController(TFortuneView& view, TClock clock) : view_(view), clock_(std::move(clock)) {}

void TDrawController::FormCreate() { drawn_ = 0; }

void TDrawController::Button1Click()
{
    if (drawn_ == 1) {
        view_.RequestClose();
        return;
    }
    DrawAndShowFortune();
}

// The steps keep a fixed order. A press that fails after drawn_ is set leaves a
// window whose next press closes it; the font is set before the text so the
// text is laid out once, in its final size.
void TDrawController::DrawAndShowFortune()
{
    view_.SetControlVisible(TFortuneControl::title, false);
    view_.SetControlCaption(TFortuneControl::Button1, "閉じる");
    view_.SetControlShowHint(TFortuneControl::Button1, false);
    drawn_ = 1;
    random_.Seed(clock_());
    view_.SetControlColor(TFortuneControl::Panel1, clYellow);
    const TFortune& fortune = FortuneOfNumber(random_.NextFortuneNumber());
    view_.SetControlVisible(fortune.picture, true);
    if (fortune.smallFont)
        view_.SetControlFontSize(TFortuneControl::label, 9);
    view_.SetControlCaption(TFortuneControl::label, fortune.text);
}

} // namespace fortune

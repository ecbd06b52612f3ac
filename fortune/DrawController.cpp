#include "fortune/DrawController.h"

#include "fortune/FortuneTable.h"

#include <utility>

namespace fortune {

TDrawController::TDrawController(TFortuneView& view, TClock clock)
    : view(view), clock(std::move(clock))
{
}

void TDrawController::FormCreate()
{
    drawn = 0;
}

void TDrawController::Button1Click()
{
    if (drawn == 1) {
        view.RequestClose();
        return;
    }
    DrawAndShowFortune();
}

// The steps keep a fixed order. A press that fails after drawn is set leaves a
// window whose next press closes it; the font is set before the text so the
// text is laid out once, in its final size.
void TDrawController::DrawAndShowFortune()
{
    view.SetControlVisible(TFortuneControl::title, false);
    view.SetControlCaption(TFortuneControl::Button1, "閉じる");
    view.SetControlShowHint(TFortuneControl::Button1, false);
    drawn = 1;
    random.Seed(clock());
    view.SetControlColor(TFortuneControl::Panel1, clYellow);
    const TFortune& fortune = FortuneOfNumber(random.NextFortuneNumber());
    view.SetControlVisible(fortune.Picture, true);
    if (fortune.SmallFont)
        view.SetControlFontSize(TFortuneControl::label, 9);
    view.SetControlCaption(TFortuneControl::label, fortune.Text);
}

} // namespace fortune

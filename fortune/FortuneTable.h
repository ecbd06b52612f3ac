#pragma once

#include "fortune/FortuneView.h"

#include <array>
#include <string>

namespace fortune {

// One fortune: the picture that shows its cat, the hint naming the cat, whether
// its message is set in the small font, and the message (UTF-8, lines separated
// by a single line feed, none at the end).
struct TFortune {
    int number;
    TFortuneControl picture;
    std::string hint;
    bool smallFont;
    std::string text;
};

// The eight fortunes in number order.
const std::array<TFortune, 8>& FortuneTable();

// The record of fortune number 1 to 8; std::out_of_range for any other number.
const TFortune& FortuneOfNumber(int number);

} // namespace fortune

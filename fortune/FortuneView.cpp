/*
 * Stateless conversions for the window's controls: a switch turns an enumerator into its name, and
 * arithmetic on the enumerators' order turns a fortune number into its picture. Each throws on a
 * value outside its range.
 */
#include "fortune/FortuneView.h"

#include <stdexcept>

namespace fortune {

std::string_view ControlName(TFortuneControl control)
{
    switch (control) {
    case TFortuneControl::title:
        return "title";
    case TFortuneControl::Button1:
        return "Button1";
    case TFortuneControl::Panel1:
        return "Panel1";
    case TFortuneControl::label:
        return "label";
    case TFortuneControl::Image1:
        return "Image1";
    case TFortuneControl::Image2:
        return "Image2";
    case TFortuneControl::Image3:
        return "Image3";
    case TFortuneControl::Image4:
        return "Image4";
    case TFortuneControl::Image5:
        return "Image5";
    case TFortuneControl::Image6:
        return "Image6";
    case TFortuneControl::Image7:
        return "Image7";
    case TFortuneControl::Image8:
        return "Image8";
    case TFortuneControl::Form1:
        return "Form1";
    }
    // Reached only by a value cast from outside the enumerators. With no default label, compilers
    // can warn of an enumerator without a case.
    throw std::invalid_argument("not a control of the fortune window");
}

TFortuneControl PictureOfFortune(int number)
{
    if (number < 1 || number > 8)
        throw std::out_of_range("a fortune number is 1 to 8");
    // Image1 to Image8 must stay consecutive in the enum: number 3 gives Image1 + 2, which is
    // Image3.
    return static_cast<TFortuneControl>(static_cast<int>(TFortuneControl::Image1) + number - 1);
}

} // namespace fortune

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace fortune {

// The window's controls that drawing a fortune acts on, by their names in the form.
enum class TFortuneControl {
    title,
    Button1,
    Panel1,
    label,
    Image1,
    Image2,
    Image3,
    Image4,
    Image5,
    Image6,
    Image7,
    Image8,
    Form1,
};

// The control's name in the form definition ("Image3" for TFortuneControl::Image3).
std::string_view ControlName(TFortuneControl control);

// The picture control of fortune number 1 to 8.
TFortuneControl PictureOfFortune(int number);

// A colour number: red in the lowest byte, then green, then blue.
using TColorNumber = std::uint32_t;
inline constexpr TColorNumber clAqua = 0x00FFFF00;
inline constexpr TColorNumber clYellow = 0x0000FFFF;

// Everything drawing a fortune does to the window goes through these operations.
// Each changes only the one property it names; setting a value a control already
// has changes nothing on screen.
class TFortuneView {
public:
    virtual ~TFortuneView() = default;

    virtual void SetControlVisible(TFortuneControl control, bool visible) = 0;
    virtual void SetControlCaption(TFortuneControl control, const std::string& text) = 0;
    virtual void SetControlShowHint(TFortuneControl control, bool show) = 0;
    virtual void SetControlColor(TFortuneControl control, TColorNumber color) = 0;
    virtual void SetControlFontSize(TFortuneControl control, int points) = 0;
    virtual void RequestClose() = 0;
};

} // namespace fortune

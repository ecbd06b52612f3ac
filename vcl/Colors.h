#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

class QColor;
class QPalette;

namespace vcl {

// A colour number. A high byte of 0x80 names a system colour by its low byte,
// read from the desktop's palette each time it is painted; otherwise the low
// three bytes hold red (lowest), green and blue.
using TColor = std::uint32_t;

inline constexpr TColor clWindowText = 0x80000008;
inline constexpr TColor clBtnFace = 0x8000000F;
inline constexpr TColor clBtnShadow = 0x80000010;
inline constexpr TColor clBtnHighlight = 0x80000014;
inline constexpr TColor clInfoText = 0x80000017;
inline constexpr TColor clInfoBk = 0x80000018;
inline constexpr TColor clBlack = 0x00000000;
inline constexpr TColor clAqua = 0x00FFFF00;
inline constexpr TColor clYellow = 0x0000FFFF;
inline constexpr TColor clWhite = 0x00FFFFFF;

// The colour a number stands for now, system colours taken from the palette.
QColor ColorToQColor(TColor color, const QPalette& palette);

// The colour named by an identifier of a form definition, such as "clBtnFace".
std::optional<TColor> ColorFromIdent(std::string_view ident);

} // namespace vcl

/*
 * Turns colour numbers into Qt colours, by palette role for system colours and by byte for the
 * rest, and finds the number behind a colour name in a form definition.
 */
#include "vcl/Colors.h"

#include <QColor>
#include <QPalette>

#include <array>
#include <utility>

namespace vcl {
namespace {

constexpr TColor kSystemColorFlag = 0x80000000;

struct SystemColor {
    TColor color;
    QPalette::ColorRole role;
};

// The desktop palette's counterparts of the system colours the window uses.
constexpr std::array kSystemColors{
    SystemColor{clWindowText, QPalette::WindowText},
    SystemColor{clBtnFace, QPalette::Button},
    SystemColor{clBtnShadow, QPalette::Dark},
    SystemColor{clBtnHighlight, QPalette::Light},
    SystemColor{clInfoText, QPalette::ToolTipText},
    SystemColor{clInfoBk, QPalette::ToolTipBase},
};

constexpr std::array<std::pair<std::string_view, TColor>, 10> kColorIdents{{
    {"clWindowText", clWindowText},
    {"clBtnFace", clBtnFace},
    {"clBtnShadow", clBtnShadow},
    {"clBtnHighlight", clBtnHighlight},
    {"clInfoText", clInfoText},
    {"clInfoBk", clInfoBk},
    {"clBlack", clBlack},
    {"clAqua", clAqua},
    {"clYellow", clYellow},
    {"clWhite", clWhite},
}};

} // namespace

QColor ColorToQColor(TColor color, const QPalette& palette)
{
    if (color & kSystemColorFlag) {
        // The whole number is compared, flag included, so the table holds the constants as they
        // are.
        for (const auto& system : kSystemColors)
            if (system.color == color)
                return palette.color(QPalette::Active, system.role);
        // A flagged number that is not in the table takes the window background colour.
        return palette.color(QPalette::Active, QPalette::Window);
    }
    // For example, clAqua (0x00FFFF00) gives red 0, green 255 and blue 255.
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

std::optional<TColor> ColorFromIdent(std::string_view ident)
{
    // Names must match exactly, upper and lower case included.
    for (const auto& [name, color] : kColorIdents)
        if (name == ident)
            return color;
    return std::nullopt;
}

} // namespace vcl

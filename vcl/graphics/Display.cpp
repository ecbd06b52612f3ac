/*
 * Keeps one process-wide display depth, measured on demand or set by hand; a value already held is
 * returned without measuring.
 */
#include "vcl/graphics/Display.h"

#include <QGuiApplication>
#include <QScreen>

#include <optional>

namespace vcl {
namespace {

constexpr int kTrueColourDepth = 24;

std::optional<int>& KnownDepth()
{
    // Built at the first call, so static initialisers in other files can ask for the depth.
    static std::optional<int> depth;
    return depth;
}

} // namespace

int DisplayDepth()
{
    std::optional<int>& depth = KnownDepth();
    if (!depth) {
        const QScreen* screen = qGuiApp ? QGuiApplication::primaryScreen() : nullptr;
        if (!screen)
            return kTrueColourDepth;
        depth = screen->depth();
    }
    return *depth;
}

void SetDisplayDepth(int bitsPerPixel) { KnownDepth() = bitsPerPixel; }

} // namespace vcl

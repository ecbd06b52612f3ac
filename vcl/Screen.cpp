/*
 * Keeps one process-wide pixels-per-inch value, and does integer arithmetic in 64 bits so that
 * scaling and centring get a defined result where int would overflow.
 */
#include "vcl/Screen.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

namespace vcl {
namespace {

int& PixelsPerInchSetting()
{
    // Set up at the first call of either accessor: made before the application object exists, that
    // call fixes 96 until SetScreenPixelsPerInch replaces it.
    static int pixelsPerInch = PixelsPerInchOf(qGuiApp ? QGuiApplication::primaryScreen() : nullptr);
    return pixelsPerInch;
}

} // namespace

int ScreenPixelsPerInch() { return PixelsPerInchSetting(); }

int PixelsPerInchOf(const QScreen* screen) { return screen ? int(std::lround(screen->logicalDotsPerInchY())) : 96; }

void SetScreenPixelsPerInch(int pixelsPerInch) { PixelsPerInchSetting() = pixelsPerInch; }

int Saturated(std::int64_t value)
{
    return int(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int MulDiv(int a, int b, int c)
{
    if (c == 0)
        return -1;
    const std::int64_t product = std::int64_t(a) * b;
    const std::int64_t half = std::abs(std::int64_t(c)) / 2;
    // Sign and magnitude are handled apart, so halves round away from zero on both sides: -7 * 1 /
    // 2 gives (7 + 1) / 2 = 4, then -4.
    const bool negative = (product < 0) != (c < 0);
    const std::int64_t magnitude = (std::abs(product) + half) / std::abs(std::int64_t(c));
    const std::int64_t result = negative ? -magnitude : magnitude;
    if (result < std::numeric_limits<int>::min() || result > std::numeric_limits<int>::max())
        return -1;
    return int(result);
}

QPoint DesktopCenterPosition(QSize desktop, QSize outer)
{
    return {std::max(0, (desktop.width() - outer.width()) / 2), std::max(0, (desktop.height() - outer.height()) / 2)};
}

} // namespace vcl

#include "vcl/Screen.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace vcl {
namespace {

int& PixelsPerInchSetting()
{
    static int pixelsPerInch = [] {
        const QScreen* screen = qGuiApp ? QGuiApplication::primaryScreen() : nullptr;
        return screen ? int(std::lround(screen->logicalDotsPerInchY())) : 96;
    }();
    return pixelsPerInch;
}

} // namespace

int ScreenPixelsPerInch() { return PixelsPerInchSetting(); }

void SetScreenPixelsPerInch(int pixelsPerInch) { PixelsPerInchSetting() = pixelsPerInch; }

int MulDiv(int a, int b, int c)
{
    if (c == 0)
        return -1;
    const std::int64_t product = std::int64_t(a) * b;
    const std::int64_t half = std::abs(std::int64_t(c)) / 2;
    const bool negative = (product < 0) != (c < 0);
    const std::int64_t magnitude = (std::abs(product) + half) / std::abs(std::int64_t(c));
    return int(negative ? -magnitude : magnitude);
}

QPoint DesktopCenterPosition(QSize desktop, QSize outer)
{
    return {std::max(0, (desktop.width() - outer.width()) / 2),
            std::max(0, (desktop.height() - outer.height()) / 2)};
}

} // namespace vcl

#pragma once

#include <QPoint>
#include <QSize>

#include <cstdint>

class QScreen;

namespace vcl {

// The screen's logical pixels per inch, read once from the primary screen
// (96 where there is none): what remains of the desktop's dpi once Qt has taken
// its whole part as the device pixel ratio (120 at 240 dpi, ratio 2). Fonts
// convert points to pixels through it.
int ScreenPixelsPerInch();
void SetScreenPixelsPerInch(int pixelsPerInch);
// A screen's logical pixels per inch as a whole number; 96 without a screen.
int PixelsPerInchOf(const QScreen* screen);

// a * b / c rounded to the nearest whole number, halves away from zero;
// -1 where c is 0 or the result is no int.
int MulDiv(int a, int b, int c);

// The value, or the int nearest to it: extents of huge fonts or many lines stop at
// the largest int instead of wrapping round.
int Saturated(std::int64_t value);

// Where a window of the given outer size goes when centred on the desktop:
// (DW - W) div 2, (DH - H) div 2, negatives moved to 0.
QPoint DesktopCenterPosition(QSize desktop, QSize outer);

} // namespace vcl

#pragma once

namespace vcl {

// Bits per pixel of the display, which decides whether pictures are reduced to a palette.
// Measured once from the primary screen when a QGuiApplication exists; without a screen to
// measure it answers 24 and measures at a later call.
int DisplayDepth();

// Puts a depth in place of the measured one. Qt paints on no palette display, so this is how
// the palette paths are exercised.
void SetDisplayDepth(int bitsPerPixel);

} // namespace vcl

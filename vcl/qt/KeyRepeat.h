#pragma once

#include <bitset>

namespace vcl::qt {

// The keys down at this moment, by the X server's key code (what Qt gives as
// a key event's native scan code). None known on other platforms, where the
// compositor sends no press for a key that went down before the focus came.
std::bitset<256> KeysDown();

// A key held down on X11 repeats as a release and a press each time, and Qt
// tells them from a real release only when the press has already arrived: a
// busy program takes some repeats for new strokes (Qt 6.4, 6.8 and 6.11
// alike). Asked of the X server, a
// held key repeats as presses alone and is released once, when it is let go.
// Changes nothing on other platforms, whose repeats Qt marks itself.
void ReleaseHeldKeysOnlyWhenLetGo();

} // namespace vcl::qt

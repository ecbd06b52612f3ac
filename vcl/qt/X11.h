#pragma once

struct xcb_connection_t;

namespace vcl::qt {

// Qt's own connection to the X server; none on other platforms.
xcb_connection_t* X11Connection();

// Whether an X server answers on the display that DISPLAY names. Needs no
// application object.
bool X11DisplayReachable();

} // namespace vcl::qt

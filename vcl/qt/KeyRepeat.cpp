#include "vcl/qt/KeyRepeat.h"

#include "vcl/qt/FrameExtents.h"

#include <xcb/xcb.h>
// The header names a field after a C++ keyword.
#define explicit explicit_field
#include <xcb/xkb.h>
#undef explicit

#include <cstdint>
#include <cstdlib>

namespace vcl::qt {

void ReleaseHeldKeysOnlyWhenLetGo()
{
    xcb_connection_t* connection = X11Connection();
    if (!connection)
        return;
    // Qt has already taken the keyboard extension into use on its connection.
    constexpr std::uint32_t detectable = XCB_XKB_PER_CLIENT_FLAG_DETECTABLE_AUTO_REPEAT;
    std::free(xcb_xkb_per_client_flags_reply(
        connection,
        xcb_xkb_per_client_flags(connection, XCB_XKB_ID_USE_CORE_KBD, detectable, detectable, 0, 0, 0),
        nullptr));
}

} // namespace vcl::qt

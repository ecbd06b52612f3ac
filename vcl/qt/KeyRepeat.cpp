#include "vcl/qt/KeyRepeat.h"

#include "vcl/qt/X11.h"

#include <xcb/xcb.h>
// The header names a field after a C++ keyword.
#define explicit explicit_field
#include <xcb/xkb.h>
#undef explicit

#include <cstddef>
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

std::bitset<256> KeysDown()
{
    std::bitset<256> down;
    xcb_connection_t* connection = X11Connection();
    if (!connection)
        return down;
    xcb_query_keymap_reply_t* keymap = xcb_query_keymap_reply(connection, xcb_query_keymap(connection), nullptr);
    if (!keymap)
        return down;
    for (std::size_t code = 0; code < down.size(); ++code)
        down[code] = (keymap->keys[code / 8] >> (code % 8)) & 1;
    std::free(keymap);
    return down;
}

} // namespace vcl::qt

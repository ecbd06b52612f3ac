/*
 * Finds the margins of a window's frame before the window is shown. On X11 it reads a property of
 * the window and, if that is missing, sends a request to the root window and polls for the
 * property, blocking the calling thread for about half a second at most. On other platforms it
 * takes what Qt reports. Failure gives zero margins, so a caller cannot tell it from a window
 * without a frame.
 */
#include "vcl/FrameExtents.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <memory>
#include <thread>

namespace vcl {
namespace {

// The caller owns an xcb reply and releases it with free. A null reply is never passed to the
// deleter.
template <class T>
using XcbReply = std::unique_ptr<T, decltype(&std::free)>;

xcb_atom_t InternAtom(xcb_connection_t* connection, const char* name)
{
    // The 0 asks the server to create the atom if it does not exist yet, so XCB_ATOM_NONE means
    // that the request failed.
    XcbReply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, std::strlen(name), name), nullptr),
        std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

std::optional<QMargins> ReadFrameExtents(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property)
{
    XcbReply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(connection,
                               xcb_get_property(connection, 0, window, property, XCB_ATOM_CARDINAL, 0, 4), nullptr),
        std::free);
    // A property that is absent or of another type yields no value bytes, so only a full set of
    // four numbers, 16 bytes, counts as an answer.
    if (!reply || xcb_get_property_value_length(reply.get()) != 4 * sizeof(std::uint32_t))
        return std::nullopt;
    // QMargins takes left, top, right, bottom, hence the swapped middle indices: 1, 2, 30, 4
    // becomes left 1, top 30, right 2, bottom 4.
    const auto* extents = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    // left, right, top, bottom
    return QMargins(int(extents[0]), int(extents[2]), int(extents[1]), int(extents[3]));
}

} // namespace

QMargins RequestFrameExtents(QWidget& window)
{
    // Elsewhere the platform knows its frame before the window is shown.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return window.windowHandle() ? window.windowHandle()->frameMargins() : QMargins();
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return {};
    // winId() creates the native window if there is none, so the request has a window to name.
    const auto windowId = xcb_window_t(window.winId());
    const xcb_atom_t request = InternAtom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    const xcb_atom_t extents = InternAtom(connection, "_NET_FRAME_EXTENTS");
    if (request == XCB_ATOM_NONE || extents == XCB_ATOM_NONE)
        return {};
    if (const auto known = ReadFrameExtents(connection, windowId, extents))
        return *known;

    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = windowId;
    message.type = request;
    // The event goes to the root window with the substructure masks, which is where a window
    // manager listens; message.window says whose frame is meant.
    xcb_send_event(connection, 0, screen->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);

    // The window manager answers by setting the property, a few milliseconds later. Start-up
    // waits for the answer, so it is looked for every millisecond.
    using namespace std::chrono_literals;
    // A steady clock, so setting the system time cannot stretch or cut the wait.
    const auto deadline = std::chrono::steady_clock::now() + 500ms;
    while (std::chrono::steady_clock::now() < deadline) {
        if (const auto answered = ReadFrameExtents(connection, windowId, extents))
            return *answered;
        std::this_thread::sleep_for(1ms);
    }
    return {};
}

} // namespace vcl

/*
 * Asks the X11 window manager about a window's frame and has it maximise a window anew, by reading
 * properties and sending client messages over the connection X11Connection gives. The frame can be
 * had in two ways: RequestFrameExtents waits a short time for it, while FrameExtentsWatch leaves a
 * filter in Qt's event stream and calls back when it arrives. Both read the same property through
 * ReadFrameExtents. Without an X11 connection the frame comes from Qt, and the other requests do
 * nothing.
 */
#include "vcl/qt/WindowManager.h"

#include "vcl/qt/X11.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace vcl::qt {
namespace {

// xcb allocates replies with malloc and leaves them to the caller, hence free as the deleter.
template <class T>
using XcbReply = std::unique_ptr<T, decltype(&std::free)>;

xcb_atom_t InternAtom(xcb_connection_t* connection, const char* name)
{
    // The 0 has the server create an atom that does not exist yet, so XCB_ATOM_NONE here means
    // that the request itself failed.
    XcbReply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, std::strlen(name), name), nullptr), std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The length counts units of 32 bits, not bytes. A failed request gives a null reply; a property
// that is absent or of another type gives a reply with an empty value, so callers check both.
XcbReply<xcb_get_property_reply_t> ReadProperty(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property,
                                                xcb_atom_t type, std::uint32_t length)
{
    return {
        xcb_get_property_reply(connection, xcb_get_property(connection, 0, window, property, type, 0, length), nullptr),
        std::free};
}

std::optional<QMargins> ReadFrameExtents(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property)
{
    const auto reply = ReadProperty(connection, window, property, XCB_ATOM_CARDINAL, 4);
    if (!reply || xcb_get_property_value_length(reply.get()) != 4 * sizeof(std::uint32_t))
        return std::nullopt;
    // The property's order differs from that of QMargins, which takes left, top, right, bottom:
    // extents of 2, 3, 30, 4 become QMargins(2, 30, 3, 4).
    const auto* extents = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    // left, right, top, bottom
    return QMargins(int(extents[0]), int(extents[2]), int(extents[1]), int(extents[3]));
}

// The window that the property on the given window names, or none.
xcb_window_t NamedWindow(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property)
{
    const auto reply = ReadProperty(connection, window, property, XCB_ATOM_WINDOW, 1);
    if (!reply || xcb_get_property_value_length(reply.get()) != sizeof(xcb_window_t))
        return XCB_WINDOW_NONE;
    return *static_cast<const xcb_window_t*>(xcb_get_property_value(reply.get()));
}

xcb_window_t RootWindow(xcb_connection_t* connection)
{
    // This is the root of the first screen the server lists.
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

// The running window manager's check window. A window manager that ended
// leaves the root's property naming a window that no longer names itself.
xcb_window_t WindowManagerCheckWindow(xcb_connection_t* connection)
{
    const xcb_atom_t check = InternAtom(connection, "_NET_SUPPORTING_WM_CHECK");
    if (check == XCB_ATOM_NONE)
        return XCB_WINDOW_NONE;
    // If the named window has been destroyed, the second read fails and gives XCB_WINDOW_NONE,
    // which differs from the name and so counts as no window manager.
    const xcb_window_t named = NamedWindow(connection, RootWindow(connection), check);
    if (named == XCB_WINDOW_NONE || NamedWindow(connection, named, check) != named)
        return XCB_WINDOW_NONE;
    return named;
}

// Whether the running window manager lists the hint among those it supports
// (_NET_SUPPORTED on the root window).
bool WindowManagerSupports(xcb_connection_t* connection, xcb_atom_t hint)
{
    // Hints beyond this many are not read and would count as unsupported.
    constexpr std::uint32_t kMostHints = 1024;
    const auto reply = ReadProperty(
        connection, RootWindow(connection), InternAtom(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM, kMostHints);
    if (!reply)
        return false;
    const auto* hints = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    // The value's length is in bytes: 320 bytes are 80 atoms. An absent property gives a count of
    // 0, and the search finds nothing.
    const auto count = std::size_t(xcb_get_property_value_length(reply.get())) / sizeof(xcb_atom_t);
    return std::find(hints, hints + count, hint) != hints + count;
}

QByteArray WindowManagerName(xcb_connection_t* connection)
{
    const xcb_window_t checkWindow = WindowManagerCheckWindow(connection);
    if (checkWindow == XCB_WINDOW_NONE)
        return {};
    // 64 units are 256 bytes; a longer name is cut there.
    const auto reply = ReadProperty(
        connection, checkWindow, InternAtom(connection, "_NET_WM_NAME"), InternAtom(connection, "UTF8_STRING"), 64);
    if (!reply)
        return {};
    // QByteArray copies the bytes, which the reply frees on return.
    return QByteArray(static_cast<const char*>(xcb_get_property_value(reply.get())),
                      xcb_get_property_value_length(reply.get()));
}

// A client message about `window` to the window manager, sent to the root
// window, where EWMH has window managers listen.
void SendToWindowManager(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t type,
                         std::array<std::uint32_t, 4> data)
{
    // Zeroed first, so the fifth data word, which the four given ones do not fill, is sent as 0.
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = type;
    std::copy(data.begin(), data.end(), message.data.data32);
    xcb_send_event(connection,
                   0,
                   RootWindow(connection),
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
}

} // namespace

// The name must match exactly; with no X11 connection or no running window manager the answer is
// false.
bool WindowManagerKeepsSizeStepsWhenMaximised()
{
    xcb_connection_t* connection = X11Connection();
    return connection && WindowManagerName(connection) == "KWin";
}

// Gives the frame in device pixels, as the X server counts them, which is why Qt's logical margins
// are multiplied by the ratio: 30 at ratio 2 gives 60. No value means that the frame is not known,
// as opposed to a frame of zero width.
std::optional<QMargins> RequestFrameExtents(QWidget& window)
{
    xcb_connection_t* connection = X11Connection();
    // Elsewhere the platform knows its frame before the window is shown.
    if (!connection)
        return window.windowHandle() ? window.windowHandle()->frameMargins() * window.devicePixelRatioF() : QMargins();
    // winId creates the native window if there is none yet, so the frame can be asked for before
    // the window is shown.
    const auto windowId = xcb_window_t(window.winId());
    const xcb_atom_t request = InternAtom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    const xcb_atom_t extents = InternAtom(connection, "_NET_FRAME_EXTENTS");
    if (request == XCB_ATOM_NONE || extents == XCB_ATOM_NONE)
        return std::nullopt;
    // A window that already has the property needs neither the request nor the wait.
    if (const auto known = ReadFrameExtents(connection, windowId, extents))
        return known;
    // Nobody would answer: no window manager runs, or it does not take the request (KWin).
    if (WindowManagerCheckWindow(connection) == XCB_WINDOW_NONE || !WindowManagerSupports(connection, request))
        return std::nullopt;

    SendToWindowManager(connection, windowId, request, {});
    xcb_flush(connection);

    // The window manager answers by setting the property, a few milliseconds later. Start-up
    // waits for the answer, so it is looked for every millisecond.
    using namespace std::chrono_literals;
    // The calling thread sleeps through the wait and handles no events, so the deadline bounds how
    // long a silent window manager can hold it up. The steady clock keeps that bound when the
    // system time is changed.
    const auto deadline = std::chrono::steady_clock::now() + 500ms;
    while (std::chrono::steady_clock::now() < deadline) {
        if (const auto answered = ReadFrameExtents(connection, windowId, extents))
            return answered;
        std::this_thread::sleep_for(1ms);
    }
    return std::nullopt;
}

// Takes both maximised states off and puts them on again, since adding a state the window already
// has would ask for no change. The order of the two messages matters: reversed, they would leave
// the window unmaximised.
void RequestMaximiseAgain(QWidget& window)
{
    xcb_connection_t* connection = X11Connection();
    if (!connection)
        return;
    enum StateAction : std::uint32_t { kRemove = 0, kAdd = 1 };
    constexpr std::uint32_t kFromApplication = 1;
    const auto windowId = xcb_window_t(window.winId());
    const xcb_atom_t state = InternAtom(connection, "_NET_WM_STATE");
    const xcb_atom_t vertical = InternAtom(connection, "_NET_WM_STATE_MAXIMIZED_VERT");
    const xcb_atom_t horizontal = InternAtom(connection, "_NET_WM_STATE_MAXIMIZED_HORZ");
    for (const StateAction action : {kRemove, kAdd})
        SendToWindowManager(connection, windowId, state, {action, vertical, horizontal, kFromApplication});
    // No reply is awaited after this, so without the flush the messages could stay in xcb's output
    // buffer.
    xcb_flush(connection);
}

// Looks through the native events for a new value of one window's frame property and reports the
// first frame that is not all zeros, once.
class FrameExtentsWatch::Filter : public QAbstractNativeEventFilter {
public:
    Filter(xcb_connection_t* connection, xcb_window_t window, std::function<void(QMargins)> reported)
        : connection_(connection),
          window_(window),
          extents_(InternAtom(connection, "_NET_FRAME_EXTENTS")),
          reported_(std::move(reported))
    {
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
        if (done_ || eventType != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        // The top bit only marks an event sent by another client, so it is masked off before the
        // type is compared.
        if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
            return false;
        const auto* change = static_cast<const xcb_property_notify_event_t*>(message);
        if (change->window != window_ || change->atom != extents_ || change->state != XCB_PROPERTY_NEW_VALUE)
            return false;
        // The event says only that the property changed, so the value is read from the server. An
        // unreadable or all-zero frame leaves the watch running for the next change.
        if (const auto frame = ReadFrameExtents(connection_, window_, extents_); frame && !frame->isNull()) {
            // Set before the call, so that events handled inside the callback cannot bring a
            // second report.
            done_ = true;
            reported_(*frame);
        }
        // False leaves the event to Qt, which needs to see it too.
        return false;
    }

private:
    xcb_connection_t* connection_;
    xcb_window_t window_;
    xcb_atom_t extents_;
    std::function<void(QMargins)> reported_;
    bool done_ = false;
};

// Without an X11 connection no filter is made and the callback is never called. Otherwise it is
// called from within Qt's event handling, and only for a change that arrives after this point: a
// frame already set is not reported by itself.
FrameExtentsWatch::FrameExtentsWatch(QWidget& window, std::function<void(QMargins)> reported)
{
    xcb_connection_t* connection = X11Connection();
    if (!connection)
        return;
    filter_ = std::make_unique<Filter>(connection, xcb_window_t(window.winId()), std::move(reported));
    QCoreApplication::instance()->installNativeEventFilter(filter_.get());
}

FrameExtentsWatch::~FrameExtentsWatch()
{
    // The application object may have gone before the watch, and then there is nothing to take the
    // filter out of.
    if (filter_ && QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(filter_.get());
}

} // namespace vcl::qt

/*
 * Reaches the X server either through the connection Qt owns or through a short-lived one opened
 * just to test it.
 */
#include "vcl/qt/X11.h"

#include <QGuiApplication>

#include <xcb/xcb.h>

namespace vcl::qt {

xcb_connection_t* X11Connection()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

bool X11DisplayReachable()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        return false;
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool reachable = !xcb_connection_has_error(connection);
    // xcb_connect returns an object even on failure, so a failed connection must be disconnected
    // too, after its error is read.
    xcb_disconnect(connection);
    return reachable;
}

} // namespace vcl::qt

// The program's entry.

#include "app/Entry.h"
#include "ui/Unit1.h"

#include "vcl/Application.h"
#include "vcl/graphics/JPEGImage.h"
#include "vcl/qt/FrameExtents.h"
#include "vcl/qt/SessionEnd.h"

#include <QtGlobal>

namespace {

// In a Wayland session Qt would take its Wayland plugin, under which a window
// can neither place itself nor ask for its frame: the program goes through
// XWayland whenever an X display answers, unless the user chose a platform.
void PreferX11InWaylandSession()
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return;
    if (vcl::X11DisplayReachable())
        qputenv("QT_QPA_PLATFORM", "xcb");
}

// Logging off or a kill ends the program normally from the first instant
// the program can act: before the libraries it uses set themselves up, and
// so before main.
[[gnu::used, gnu::section(".preinit_array")]] constexpr void (*kCatchSessionEndSignals)() = vcl::CatchSessionEndSignals;

} // namespace

int main(int argc, char** argv)
{
    PreferX11InWaylandSession();
    // A program may be started with no arguments at all, not even its own
    // name; Qt needs one, for the window's class among other things.
    const char* programName = argc > 0 && argv[0] && *argv[0] ? argv[0] : "lunapa2002";

    // The platform's own start-up: the application object, and the JPEG
    // picture class made known before any form is read.
    vcl::TApplication application(programName);
    vcl::RegisterJPEGImage();

    return RunApplication("ルナパ２００２", Form1);
}

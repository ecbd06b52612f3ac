// The program's entry.

#include "app/Entry.h"
#include "ui/Unit1.h"
#include "vcl/Application.h"
#include "vcl/FrameExtents.h"
#include "vcl/graphics/JPEGImage.h"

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

} // namespace

int main(int, char** argv)
{
    PreferX11InWaylandSession();
    // The platform's own start-up: the application object, and the JPEG
    // picture class made known before any form is read.
    vcl::TApplication application(argv[0]);
    vcl::RegisterJPEGImage();

    return RunApplication("ルナパ２００２", Form1);
}

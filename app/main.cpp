// The program's entry.

#include "app/Entry.h"
#include "ui/Unit1.h"
#include "vcl/Application.h"
#include "vcl/graphics/JPEGImage.h"

int main(int argc, char** argv)
{
    // A program may be started with no arguments at all, not even its own
    // name; Qt needs one, for the window's class among other things.
    const char* programName = argc > 0 && argv[0] && *argv[0] ? argv[0] : "lunapa2002";

    // The platform's own start-up: the application object, and the JPEG
    // picture class made known before any form is read.
    vcl::TApplication application(programName);
    vcl::RegisterJPEGImage();

    return RunApplication("ルナパ２００２", Form1);
}

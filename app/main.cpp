// The program's entry.

#include "app/Entry.h"
#include "ui/Unit1.h"
#include "vcl/Application.h"
#include "vcl/graphics/JPEGImage.h"

int main(int, char** argv)
{
    // The platform's own start-up: the application object, and the JPEG
    // picture class made known before any form is read.
    vcl::TApplication application(argv[0]);
    vcl::RegisterJPEGImage();

    return RunApplication("ルナパ２００２", Form1);
}

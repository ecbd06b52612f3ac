// The program's entry: the application title, the main form, the message
// loop, and an error box for whatever escapes them.

#include "ui/Unit1.h"
#include "vcl/Application.h"
#include "vcl/graphics/JPEGImage.h"

#include <exception>

int main(int, char** argv)
{
    // The platform's own start-up: the application object, and the JPEG
    // picture class made known before any form is read.
    vcl::TApplication application(argv[0]);
    vcl::RegisterJPEGImage();

    try {
        vcl::Application->Initialize();
        vcl::Application->SetTitle("ルナパ２００２");
        vcl::Application->CreateForm(Form1);
        vcl::Application->Run();
    } catch (const vcl::Exception& exception) {
        vcl::Application->ShowException(exception);
    } catch (...) {
        // Anything else would end the program abnormally: it gets the box of
        // a fault of unknown kind, and the program still ends normally.
        vcl::Application->HandleException(std::current_exception());
    }
    return 0;
}

#pragma once

#include "vcl/Application.h"

#include <exception>
#include <string>

// The program's entry steps, inside one handler: initialise, title, the main
// form, the message loop. What escapes them is shown in an error box, and the
// program ends normally whatever happened.
template <class TMainForm>
int RunApplication(const std::string& title, TMainForm*& mainForm)
{
    try {
        vcl::Application->Initialize();
        vcl::Application->SetTitle(title);
        vcl::Application->CreateForm(mainForm);
        vcl::Application->Run();
    } catch (const vcl::Exception& exception) {
        vcl::Application->ShowException(exception);
    } catch (...) {
        // Anything else would end the program abnormally: it gets the box of
        // a fault of unknown kind instead.
        vcl::Application->HandleException(std::current_exception());
    }
    return 0;
}

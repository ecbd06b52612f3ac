#pragma once

// What the two form definition targets share: the application they run in, and reading a
// definition into a form.

#include "vcl/Application.h"
#include "vcl/Form.h"
#include "vcl/FormReader.h"

#include "FuzzSupport.h"

namespace fuzz {

inline int ObjectCount(const vcl::TFormObject& object)
{
    int count = 1;
    for (const vcl::TFormObject& child : object.children)
        count += ObjectCount(child);
    return count;
}

// Made once for the whole run, as the program makes it once.
inline void StartFormApplication(char* programName)
{
    UseOffscreenPlatformByDefault();
    static vcl::TApplication application(programName);
}

// Reads a definition into a form with the handlers of the program's form and of the readers'
// test forms: the controls made by class name from the reader's registry, their properties
// set by name, pictures read by the program's picture classes.
inline void ReadIntoForm(const vcl::TFormObject& definition)
{
    static const vcl::THandlerTable handlers = [] {
        vcl::THandlerTable table;
        for (const char* name : {"FormCreate", "Button1Click", "GoodFormCreate", "PressClick"})
            table.emplace(name, [](vcl::TComponent*) {});
        return table;
    }();
    vcl::TForm form(nullptr);
    vcl::ReadFormObject(form, definition, handlers);
    Check(form.ComponentCount() == ObjectCount(definition) - 1, "the form owns one component for each object in it");
}

} // namespace fuzz

// A compiled form stream read and read into a form: the controls made by class name from the
// reader's registry, their properties set by name, pictures read where they lie in the stream
// by the program's picture classes, the JPEG class included.

#include "FuzzSupport.h"
#include "vcl/Application.h"
#include "vcl/Exceptions.h"
#include "vcl/Form.h"
#include "vcl/FormReader.h"
#include "vcl/FormStream.h"
#include "vcl/graphics/JPEGImage.h"

namespace {

int ObjectCount(const vcl::TFormObject& object)
{
    int count = 1;
    for (const vcl::TFormObject& child : object.children)
        count += ObjectCount(child);
    return count;
}

// The handlers of the program's form and of the readers' test forms.
vcl::THandlerTable Handlers()
{
    vcl::THandlerTable handlers;
    for (const char* name : {"FormCreate", "Button1Click", "GoodFormCreate", "PressClick"})
        handlers.emplace(name, [](vcl::TComponent*) {});
    return handlers;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char*** argv)
{
    fuzz::UseOffscreenPlatformByDefault();
    // Made once for the whole run, as the program makes it once.
    static vcl::TApplication application((*argv)[0]);
    vcl::RegisterJPEGImage();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const vcl::THandlerTable handlers = Handlers();
    try {
        // The input outlives the form, whose pictures may keep pointing into it.
        const vcl::TFormObject definition = vcl::ReadFormStream(vcl::SharedBytes::InPlace(fuzz::Input(data, size)));
        const std::vector<std::uint8_t> written = vcl::WriteFormStream(definition);
        fuzz::Check(vcl::ReadFormStream(written) == definition, "a stream read and written again reads the same");
        vcl::TForm form(nullptr);
        vcl::ReadFormObject(form, definition, handlers);
        fuzz::Check(form.ComponentCount() == ObjectCount(definition) - 1,
                    "the form owns one component for each object in it");
    } catch (const vcl::EReadError&) {
    } catch (const vcl::EInvalidGraphic&) {
    } catch (const vcl::EJPEG&) {
    }
    return 0;
}

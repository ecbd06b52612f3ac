// A compiled form stream read, written and read again, and read into a form: pictures read
// where they lie in the stream, the JPEG class included.

#include "vcl/Exceptions.h"
#include "vcl/FormStream.h"

#include "FormFuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char*** argv)
{
    fuzz::StartFormApplication((*argv)[0]);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try {
        // The input outlives the form, whose pictures may keep pointing into it.
        const vcl::TFormObject definition = vcl::ReadFormStream(vcl::SharedBytes::InPlace(fuzz::Input(data, size)));
        const std::vector<std::uint8_t> written = vcl::WriteFormStream(definition);
        fuzz::Check(vcl::ReadFormStream(written) == definition, "a stream read and written again reads the same");
        fuzz::ReadIntoForm(definition);
    } catch (const vcl::EReadError&) {
    } catch (const vcl::EInvalidGraphic&) {
    } catch (const vcl::EJPEG&) {
    }
    return 0;
}

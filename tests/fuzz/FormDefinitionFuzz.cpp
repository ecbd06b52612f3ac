// A form definition parsed and read into a form, pictures and the JPEG class included.

#include "vcl/Exceptions.h"
#include "vcl/FormParser.h"

#include "FormFuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char*** argv)
{
    fuzz::StartFormApplication((*argv)[0]);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try {
        fuzz::ReadIntoForm(vcl::ParseFormDefinition(std::string_view(reinterpret_cast<const char*>(data), size)));
    } catch (const vcl::EReadError&) {
    } catch (const vcl::EInvalidGraphic&) {
    } catch (const vcl::EJPEG&) {
    }
    return 0;
}

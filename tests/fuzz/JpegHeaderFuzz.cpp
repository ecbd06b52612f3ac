// A JPEG file loaded as a TJPEGImage: its header only.

#include "vcl/Exceptions.h"
#include "vcl/graphics/JPEGImage.h"

#include "FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char*** argv)
{
    fuzz::StartGuiApplication((*argv)[0]);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try {
        const vcl::TJPEGImage image(vcl::SharedBytes::InPlace(fuzz::Input(data, size)));
        fuzz::Check(image.Width() > 0 && image.Height() > 0, "a loaded JPEG has a size");
        fuzz::Check(image.DecodeCount() == 0 && image.Bitmap().isNull(), "loading decodes nothing");
    } catch (const vcl::EJPEG&) {
    }
    return 0;
}

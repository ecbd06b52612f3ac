// An icon file read as a TIcon, painted and made a window icon.

#include "vcl/Exceptions.h"
#include "vcl/graphics/Icon.h"

#include "FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char*** argv)
{
    fuzz::StartGuiApplication((*argv)[0]);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try {
        vcl::TIcon icon(fuzz::Input(data, size));
        fuzz::Check(icon.Width() > 0 && icon.Height() > 0, "an icon has pixels");
        fuzz::Check(icon.Image().format() == QImage::Format_ARGB32, "an icon has transparency");
        fuzz::Canvas canvas;
        icon.Draw(canvas.Painter(), QPoint(-1, -1));
        fuzz::Check(!icon.Handle().isNull(), "an icon makes a window icon");
    } catch (const vcl::EInvalidGraphic&) {
    }
    return 0;
}

// A BMP file read as a TBitmap and painted.

#include "vcl/Exceptions.h"
#include "vcl/graphics/Bitmap.h"

#include "FuzzSupport.h"

// Reads the input as a bitmap, checks that its size, pixel format and palette agree, and paints
// it; EInvalidGraphic is the accepted answer to malformed data, while other exceptions escape to
// the fuzzer.
extern "C" int LLVMFuzzerInitialize(int*, char*** argv)
{
    fuzz::StartGuiApplication((*argv)[0]);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try {
        // The input outlives the bitmap, which may draw from it.
        vcl::TBitmap bitmap(vcl::SharedBytes::InPlace(fuzz::Input(data, size)));
        const QImage image = bitmap.Image();
        fuzz::Check(bitmap.Width() > 0 && bitmap.Height() > 0, "a bitmap has pixels");
        if (image.format() == QImage::Format_Indexed8)
            fuzz::Check(image.colorCount() == 256 && bitmap.Palette().size() == 256,
                        "an 8-bit bitmap names a colour for every index");
        else
            fuzz::Check(image.format() == QImage::Format_BGR888, "a bitmap is 8 or 24 bits");
        fuzz::Canvas canvas;
        // The offset puts the first row and column outside the canvas, so painting meets clipping
        // too.
        bitmap.Draw(canvas.Painter(), QPoint(-1, -1));
    } catch (const vcl::EInvalidGraphic&) {
    }
    return 0;
}

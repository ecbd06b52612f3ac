// A JPEG file loaded as a TJPEGImage and painted twice: one decode, for a true-colour display
// or, for an input of odd length, a palette display. Trailing bytes after the end of the image
// change nothing else, so every JPEG file reaches both paths.

#include "vcl/Exceptions.h"
#include "vcl/graphics/Display.h"
#include "vcl/graphics/JPEGImage.h"

#include "FuzzSupport.h"

namespace {

void CheckBitmap(const vcl::TJPEGImage& image, bool toPalette)
{
    const QImage& bitmap = image.Bitmap();
    if (bitmap.isNull())
        return;
    fuzz::Check(bitmap.width() == image.Width() && bitmap.height() == image.Height(),
                "the bitmap has the header's size");
    if (toPalette) {
        fuzz::Check(bitmap.format() == QImage::Format_Indexed8, "a palette display gets indices");
        fuzz::Check(image.Palette().size() <= 236 && std::size_t(bitmap.colorCount()) == image.Palette().size(),
                    "the bitmap's colours are the palette");
    } else {
        fuzz::Check(bitmap.format() == (image.Grayscale() ? QImage::Format_Grayscale8 : QImage::Format_RGB888),
                    "grey data decodes to grey, colour to RGB");
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char*** argv)
{
    fuzz::StartGuiApplication((*argv)[0]);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const bool toPalette = size % 2 == 1;
    vcl::SetDisplayDepth(toPalette ? 8 : 24);
    try {
        vcl::TJPEGImage image(vcl::SharedBytes::InPlace(fuzz::Input(data, size)));
        fuzz::Canvas canvas;
        try {
            image.Draw(canvas.Painter(), QPoint(-1, -1));
        } catch (const vcl::EJPEG&) {
        }
        fuzz::Check(image.DecodeCount() == 1, "the first paint decodes");
        image.Draw(canvas.Painter(), QPoint(-1, -1));
        fuzz::Check(image.DecodeCount() == 1, "a later paint decodes nothing");
        CheckBitmap(image, toPalette);
    } catch (const vcl::EJPEG&) {
    }
    return 0;
}

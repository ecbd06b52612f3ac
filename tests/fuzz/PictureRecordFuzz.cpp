// A picture data record read into a TPicture that already holds a picture, then painted.

#include "vcl/Exceptions.h"
#include "vcl/graphics/Picture.h"

#include "FuzzSupport.h"

#include <array>

namespace {

// The record of a 1 x 1 white 24-bit BMP.
constexpr std::array<std::uint8_t, 70> kWhitePixelRecord{
    7,   'T', 'B', 'i', 't', 'm', 'a', 'p', 58,   0,    0,    0,              // class name, image length
    'B', 'M', 58,  0,   0,   0,   0,   0,   0,    0,    54,   0, 0, 0,        // file header: pixels at 54
    40,  0,   0,   0,   1,   0,   0,   0,   1,    0,    0,    0, 1, 0, 24, 0, // 1 x 1, one plane, 24 bits
    0,   0,   0,   0,   4,   0,   0,   0,   0,    0,    0,    0, 0, 0, 0,  0,
    0,   0,   0,   0,   0,   0,   0,   0,   0xFF, 0xFF, 0xFF, 0, // one row, padded to 4 bytes
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char*** argv)
{
    fuzz::StartGuiApplication((*argv)[0]);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const vcl::TPictureClasses classes;
    vcl::TPicture picture;
    picture.LoadData(vcl::SharedBytes::InPlace(kWhitePixelRecord), classes);
    const vcl::TGraphic* before = picture.Graphic();
    fuzz::Check(before && picture.Width() == 1, "the white pixel loads");

    try {
        // The input outlives the picture, which may keep pointing into it.
        picture.LoadData(vcl::SharedBytes::InPlace(fuzz::Input(data, size)), classes);
    } catch (const vcl::EReadError&) {
        fuzz::Check(picture.Graphic() == before, "a damaged record leaves the picture");
    } catch (const vcl::EInvalidGraphic&) {
        fuzz::Check(picture.Graphic() == before, "a damaged image leaves the picture");
    } catch (const vcl::EJPEG&) {
        fuzz::Check(picture.Graphic() == before, "a damaged JPEG leaves the picture");
    }
    fuzz::Check(picture.Graphic() ? picture.Width() > 0 && picture.Height() > 0
                                  : picture.Width() == 0 && picture.Height() == 0,
                "a picture has pixels or is empty");

    fuzz::Canvas canvas;
    try {
        picture.Draw(canvas.Painter(), QPoint(-1, -1));
    } catch (const vcl::EJPEG&) {
    }
    return 0;
}

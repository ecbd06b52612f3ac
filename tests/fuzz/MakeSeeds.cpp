// Writes the fuzz targets' seed inputs into <repository>/tests/fuzz/seeds/<target>/: small
// pictures of every kind the readers take, their picture data records, and the program's form
// definition with small pictures in place of its own. Run by hand when the formats change:
//   cmake --build <dir> --target fuzz_make_seeds && <dir>/tests/fuzz/fuzz_make_seeds <repository>

#include "Fixtures.h"

#include <QGuiApplication>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <string>

namespace {

using fixtures::Bytes;
namespace fs = std::filesystem;

void Write(const fs::path& file, const Bytes& bytes)
{
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

std::string Hex(const Bytes& bytes)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string hex;
    for (const std::uint8_t byte : bytes) {
        hex += kDigits[byte >> 4];
        hex += kDigits[byte & 0xF];
    }
    return hex;
}

Bytes OddLength(Bytes jpeg)
{
    if (jpeg.size() % 2 == 0)
        jpeg.push_back(0);
    return jpeg;
}

std::string Text(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The program's form with every @NAME@ block replaced by a small record of the same class.
Bytes SmallForm(const fs::path& templateFile, const std::map<std::string, Bytes>& blocks)
{
    std::string text = Text(templateFile);
    for (const auto& [name, bytes] : blocks) {
        const std::string placeholder = "@" + name + "@";
        for (auto at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder))
            text.replace(at, placeholder.size(), Hex(bytes));
    }
    return {text.begin(), text.end()};
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: fuzz_make_seeds <repository>\n";
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const fs::path repository = argv[1];
    const fs::path seeds = repository / "tests/fuzz/seeds";

    const QList<QRgb> colours = fixtures::IconColours();
    const auto diagonal = [](int x, int y) { return std::uint8_t((x + y) % 7); };
    const Bytes bmp24 = fixtures::Bmp24(fixtures::TestPattern(4, 3));
    const Bytes bmp8 = fixtures::Bmp8(5, 2, colours, diagonal);
    const Bytes icon = fixtures::CornerMaskedIcon();
    const Bytes twoIcons
        = fixtures::IconFile({fixtures::MakeIconImage(16, colours, diagonal, [](int x, int) { return x < 4; }),
                              fixtures::MakeIconImage(8, colours, diagonal, [](int, int y) { return y == 0; })});
    const QImage pattern = fixtures::TestPattern(16, 16);
    const std::map<std::string, Bytes> jpegs{
        {"colour", fixtures::EncodeJpeg(pattern)},
        {"grey", fixtures::EncodeJpeg(pattern, {.grey = true})},
        {"progressive", fixtures::EncodeJpeg(pattern, {.progressive = true})},
        {"app-segment", fixtures::EncodeJpeg(pattern, {.appSegmentBytes = 64})},
    };

    Write(seeds / "bitmap/24-bit.bmp", bmp24);
    Write(seeds / "bitmap/8-bit.bmp", bmp8);
    Write(seeds / "icon/corner-masked.ico", icon);
    Write(seeds / "icon/two-images.ico", twoIcons);
    for (const auto& [name, jpeg] : jpegs) {
        Write(seeds / "jpeg_header" / (name + ".jpg"), jpeg);
        Write(seeds / "jpeg_decode" / (name + ".jpg"), jpeg);
        Write(seeds / "jpeg_decode" / (name + "-palette.jpg"), OddLength(jpeg));
    }
    const Bytes jpegRecord = fixtures::PictureRecord("TJPEGImage", jpegs.at("colour"));
    Write(seeds / "picture_record/bitmap.rec", fixtures::PictureRecord("TBitmap", bmp24));
    Write(seeds / "picture_record/8-bit-bitmap.rec", fixtures::PictureRecord("TBitmap", bmp8));
    Write(seeds / "picture_record/icon.rec", fixtures::PictureRecord("TIcon", icon));
    Write(seeds / "picture_record/jpeg.rec", jpegRecord);
    Write(seeds / "picture_record/unknown-class.rec", fixtures::PictureRecord("TMetafile", bmp24));

    const Bytes bitmapRecord = fixtures::PictureRecord("TBitmap", bmp8);
    Write(seeds / "form_definition/Unit1.dfm",
          SmallForm(repository / "ui/Unit1.dfm",
                    {{"ICON_DATA", twoIcons},
                     {"TITLE_PICTURE", bitmapRecord},
                     {"IMAGE1_PICTURE", bitmapRecord},
                     {"IMAGE2_PICTURE", bitmapRecord},
                     {"IMAGE3_PICTURE", jpegRecord},
                     {"IMAGE4_PICTURE", jpegRecord},
                     {"IMAGE5_PICTURE", jpegRecord},
                     {"IMAGE6_PICTURE", bitmapRecord},
                     {"IMAGE7_PICTURE", bitmapRecord},
                     {"IMAGE8_PICTURE", bitmapRecord}}));
    return 0;
}

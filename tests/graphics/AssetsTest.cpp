#include "vcl/graphics/Icon.h"
#include "vcl/graphics/JPEGImage.h"
#include "vcl/graphics/Picture.h"

#include "Fixtures.h"

#include <QFile>

#include <gtest/gtest.h>

#include <filesystem>

using namespace fixtures;

namespace {

const QSize kControl(280, 200);

Bytes ReadAsset(const std::string& name)
{
    QFile file(QString::fromStdString(std::string(LUNAPA_ASSETS_DIR) + "/" + name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray content = file.readAll();
    return Bytes(content.begin(), content.end());
}

// The picture as a control gets it: a picture data record naming the class of its file type.
vcl::TPicture LoadAsset(const std::string& name)
{
    const vcl::TPictureClasses classes;
    const std::string className = classes.ClassForExtension(std::filesystem::path(name).extension().string().substr(1));
    vcl::TPicture picture;
    picture.LoadData(PictureRecord(className, ReadAsset(name)), classes);
    return picture;
}

int SentinelPixels(const QImage& canvas)
{
    int count = 0;
    for (int y = 0; y < kControl.height(); ++y)
        for (int x = 0; x < kControl.width(); ++x)
            count += canvas.pixel(x, y) == kSentinel;
    return count;
}

class Asset : public testing::TestWithParam<const char*> {};

TEST_P(Asset, Is280x200AndPaintsTheWholeControl)
{
    vcl::TPicture picture = LoadAsset(GetParam());
    ASSERT_NE(picture.Graphic(), nullptr);
    EXPECT_EQ(picture.Width(), 280);
    EXPECT_EQ(picture.Height(), 200);
    EXPECT_EQ(SentinelPixels(Render(picture, kControl + QSize(2, 2))), 0);
}

TEST_P(Asset, PaintsTheWholeControlOnAPaletteDisplay)
{
    const ScopedDisplayDepth depth(8);
    vcl::TPicture picture = LoadAsset(GetParam());
    ASSERT_NE(picture.Graphic(), nullptr);
    EXPECT_EQ(SentinelPixels(Render(picture, kControl)), 0);
    EXPECT_FALSE(picture.Graphic()->Palette().empty());
    if (const auto* jpeg = dynamic_cast<const vcl::TJPEGImage*>(picture.Graphic())) {
        EXPECT_EQ(jpeg->Bitmap().format(), QImage::Format_Indexed8);
        EXPECT_LE(jpeg->Bitmap().colorCount(), 236);
    }
}

INSTANTIATE_TEST_SUITE_P(Pictures, Asset,
                         testing::Values("title.bmp", "image1.bmp", "image2.bmp", "image3.jpg", "image4.jpg",
                                         "image5.jpg", "image6.bmp", "image7.bmp", "image8.bmp"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::filesystem::path(info.param).stem().string();
                         });

TEST(AssetIcon, Is32x32WithOnlyItsFourCornersTransparent)
{
    const vcl::TIcon icon(ReadAsset("icon.ico"));
    ASSERT_EQ(icon.Width(), 32);
    ASSERT_EQ(icon.Height(), 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const bool corner = (x == 0 || x == 31) && (y == 0 || y == 31);
            EXPECT_EQ(qAlpha(icon.Image().pixel(x, y)), corner ? 0 : 255) << x << "," << y;
        }
}

} // namespace

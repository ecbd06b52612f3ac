/*
 * Checks how vcl::TPicture reads a picture record: a length byte, the class name, a four-byte
 * image length and the image itself. LoadData looks the name up in a TPictureClasses and hands the
 * image to that class. The tests follow the three ways this can end: a new graphic, an empty
 * picture for an unknown name, or an exception. BitmapRecord and JpegRecord supply whole records,
 * and the damaged cases cut or overwrite such bytes.
 */
#include "vcl/Exceptions.h"
#include "vcl/graphics/Bitmap.h"
#include "vcl/graphics/Icon.h"
#include "vcl/graphics/JPEGImage.h"
#include "vcl/graphics/Picture.h"

#include "Fixtures.h"

#include <gtest/gtest.h>

using namespace fixtures;

namespace {

const std::string kDamagedRecord = "ピクチャデータが不正です";

Bytes BitmapRecord() { return PictureRecord("TBitmap", Bmp24(TestPattern(3, 2))); }
Bytes JpegRecord() { return PictureRecord("TJPEGImage", EncodeJpeg(TestPattern(16, 8))); }

TEST(TPicture, EmptyPictureIsZeroByZeroAndDrawsNothing)
{
    vcl::TPicture picture;
    EXPECT_EQ(picture.Graphic(), nullptr);
    EXPECT_EQ(picture.Width(), 0);
    EXPECT_EQ(picture.Height(), 0);
    const QImage canvas = Render(picture, {4, 4});
    EXPECT_EQ(canvas.pixel(0, 0), kSentinel);
}

TEST(TPicture, LoadsTheNamedClassAndForwardsToIt)
{
    const vcl::TPictureClasses classes;
    vcl::TPicture picture;
    picture.LoadData(BitmapRecord(), classes);
    ASSERT_NE(dynamic_cast<vcl::TBitmap*>(picture.Graphic()), nullptr);
    EXPECT_EQ(picture.Width(), 3);
    EXPECT_EQ(picture.Height(), 2);
    // The 3 by 2 picture drawn at (1, 1) covers x 1 to 3 and y 1 to 2 of the 4 by 3 canvas, so (0,
    // 0) must stay as it was.
    const QImage canvas = Render(picture, {4, 3}, {1, 1});
    EXPECT_EQ(canvas.pixel(1, 1), TestPattern(3, 2).pixel(0, 0));
    EXPECT_EQ(canvas.pixel(0, 0), kSentinel);

    picture.LoadData(PictureRecord("TIcon", CornerMaskedIcon()), classes);
    EXPECT_NE(dynamic_cast<vcl::TIcon*>(picture.Graphic()), nullptr);
    EXPECT_EQ(picture.Width(), 32);
}

TEST(TPicture, FreshClassesKnowTheJpegClassByNameAndByExtension)
{
    const vcl::TPictureClasses classes;
    ASSERT_NE(classes.Find("TJPEGImage"), nullptr);
    EXPECT_EQ(classes.ClassForExtension("jpg"), "TJPEGImage");
    EXPECT_EQ(classes.ClassForExtension("JPEG"), "TJPEGImage");
    EXPECT_EQ(classes.ClassForExtension("bmp"), "TBitmap");
    EXPECT_EQ(classes.ClassForExtension("ico"), "TIcon");

    vcl::TPicture picture;
    picture.LoadData(JpegRecord(), classes);
    const auto* jpeg = dynamic_cast<vcl::TJPEGImage*>(picture.Graphic());
    ASSERT_NE(jpeg, nullptr);
    EXPECT_EQ(picture.Width(), 16);
    // Width has been asked for by now, so the size must be known without decoding the image.
    EXPECT_EQ(jpeg->DecodeCount(), 0);
}

TEST(TPicture, JpegKeepsPointingAtItsBytesWhereTheRecordHasThem)
{
    const vcl::TPictureClasses classes;
    const Bytes record = JpegRecord();
    vcl::TPicture picture;
    // The picture goes on pointing into record, so record is declared before it and destroyed
    // after it.
    picture.LoadData(vcl::SharedBytes::InPlace(record), classes);
    const auto* jpeg = dynamic_cast<vcl::TJPEGImage*>(picture.Graphic());
    ASSERT_NE(jpeg, nullptr);
    // After the name's length, "TJPEGImage" and the image length.
    EXPECT_EQ(jpeg->Data().data(), record.data() + 1 + 10 + 4);
    EXPECT_EQ(jpeg->Data().size(), record.size() - 15);
}

TEST(TPicture, JpegFromABufferKeepsTheBufferAliveAfterTheRecordIsGone)
{
    const vcl::TPictureClasses classes;
    const Bytes file = EncodeJpeg(TestPattern(16, 8));
    vcl::TPicture picture;
    {
        // The test's own handle to the record ends with this block, so the picture must hold a
        // share of the bytes for Render to decode afterwards.
        const vcl::SharedBytes record(PictureRecord("TJPEGImage", file));
        picture.LoadData(record, classes);
    }
    Render(picture, {16, 8});
    const auto* jpeg = dynamic_cast<vcl::TJPEGImage*>(picture.Graphic());
    ASSERT_NE(jpeg, nullptr);
    EXPECT_EQ(jpeg->Bitmap(), ReferenceDecode(file));
}

TEST(TPicture, UnregisteredClassLeavesThePictureEmptyWithoutError)
{
    const vcl::TPictureClasses classes;
    vcl::TPicture picture;
    // A bitmap is loaded first so that the first unknown name has something to clear. Two of the
    // names differ from known ones only in case: class names are matched exactly, while extensions
    // are not.
    picture.LoadData(BitmapRecord(), classes);
    for (const Bytes& record : {PictureRecord("TJpegImage", EncodeJpeg(TestPattern(16, 8))),
                                PictureRecord("TMetafile", {1, 2, 3}),
                                PictureRecord("tbitmap", Bmp24(TestPattern(3, 2)))}) {
        EXPECT_NO_THROW(picture.LoadData(record, classes));
        EXPECT_EQ(picture.Graphic(), nullptr);
        EXPECT_EQ(picture.Width(), 0);
    }
}

TEST(TPicture, DamagedImageRaisesItsClassErrorAndKeepsThePreviousPicture)
{
    const vcl::TPictureClasses classes;
    vcl::TPicture picture;
    picture.LoadData(BitmapRecord(), classes);
    const vcl::TGraphic* before = picture.Graphic();
    Bytes broken = Bmp24(TestPattern(3, 2));
    // Spoils the first letter of the BM signature while the record around it stays whole, so the
    // error comes from the image class and not from the record reader.
    broken[0] = 'X';
    EXPECT_THROW(picture.LoadData(PictureRecord("TBitmap", broken), classes), vcl::EInvalidGraphic);
    // The same object must still be there, so the old graphic may be let go only after the new one
    // has loaded.
    EXPECT_EQ(picture.Graphic(), before);
}

struct RecordDamage {
    const char* name;
    // Run inside the test, not when the cases are listed, so each case builds its own bytes.
    std::function<Bytes()> make;
};

// Lets GoogleTest print a failing case by its name instead of as raw bytes.
std::ostream& operator<<(std::ostream& out, const RecordDamage& damage) { return out << damage.name; }

class DamagedRecord : public testing::TestWithParam<RecordDamage> {};

TEST_P(DamagedRecord, IsAReadError)
{
    const vcl::TPictureClasses classes;
    vcl::TPicture picture;
    try {
        picture.LoadData(GetParam().make(), classes);
        FAIL() << "read without complaint";
    } catch (const vcl::EReadError& error) {
        EXPECT_EQ(error.Message(), kDamagedRecord);
    }
    EXPECT_EQ(picture.Graphic(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedRecord,
                         testing::Values(RecordDamage{"Empty", [] { return Bytes{}; }},
                                         RecordDamage{"NameRunsPastTheEnd",
                                                      [] {
                                                          return Bytes{7, 'T', 'B', 'i'};
                                                      }},
                                         RecordDamage{"NoImageLength",
                                                      [] {
                                                          return Bytes{7, 'T', 'B', 'i', 't', 'm', 'a', 'p', 9, 0};
                                                      }},
                                         RecordDamage{"ImageRunsPastTheEnd",
                                                      [] {
                                                          // The length still counts the byte taken off, so the
                                                          // image is one byte short.
                                                          Bytes record = BitmapRecord();
                                                          record.pop_back();
                                                          return record;
                                                      }},
                                         RecordDamage{"ImageLengthPastTheEnd",
                                                      [] {
                                                          Bytes record = BitmapRecord();
                                                          // The length stands after the count byte and the
                                                          // seven letters of TBitmap, at offset 8. The largest
                                                          // 32-bit value would wrap if added to an offset in
                                                          // 32 bits: 0xFFFFFFFF + 12 gives 11, which looks in
                                                          // range.
                                                          PutU32(record, 1 + 7, 0xFFFFFFFF);
                                                          return record;
                                                      }}),
                         [](const testing::TestParamInfo<RecordDamage>& info) { return std::string(info.param.name); });

TEST(DefaultPictureClasses, KnowTheJpegClassWithNothingRegistered)
{
    vcl::TPicture picture;
    picture.LoadData(JpegRecord());
    EXPECT_NE(dynamic_cast<vcl::TJPEGImage*>(picture.Graphic()), nullptr);
}

} // namespace

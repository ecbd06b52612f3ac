/*
 * Turns a picture data record into a graphic by looking up the class name it carries and handing
 * the image bytes to that class's reader. Drawing calls are forwarded to the graphic held, if
 * there is one.
 */
#include "vcl/graphics/Picture.h"

#include "vcl/Exceptions.h"
#include "vcl/Messages.h"
#include "vcl/graphics/ByteReader.h"

#include <string_view>

namespace vcl {
namespace {

} // namespace

void TPicture::LoadData(const SharedBytes& record, const TPictureClasses& classes)
{
    ByteReader<EReadError> reader(record.Span(), kInvalidPictureData);
    const auto name = reader.Bytes(reader.U8());
    const GraphicReader* read = classes.Find(std::string_view(reinterpret_cast<const char*>(name.data()), name.size()));
    if (!read) {
        graphic_.reset();
        return;
    }
    const std::uint32_t imageLength = reader.U32();
    const std::size_t imageAt = reader.Position();
    // Checks imageLength against the record before Part uses it. For the name "TIcon" the length
    // field starts at byte 6 and the image at byte 10.
    reader.Skip(imageLength);
    graphic_ = (*read)(record.Part(imageAt, imageLength));
}

void TPicture::Draw(QPainter& canvas, QPoint topLeft)
{
    if (graphic_)
        graphic_->Draw(canvas, topLeft);
}

void TPicture::ReleaseDrawingCopy()
{
    if (graphic_)
        graphic_->ReleaseDrawingCopy();
}

} // namespace vcl

#pragma once

#include "vcl/SharedBytes.h"
#include "vcl/graphics/Graphic.h"
#include "vcl/graphics/PictureClasses.h"

#include <cstdint>
#include <memory>
#include <span>

namespace vcl {

// What a picture control shows: at most one picture of any known class.
class TPicture {
public:
    // Reads a picture data record: a 1-byte class-name length n, the n-character class name,
    // a 4-byte little-endian image length L and the L bytes of the image file, which are
    // handed to the picture class where they lie.
    // A class that classes does not know leaves the picture empty and raises nothing.
    // Lengths that run past the record raise EReadError; damaged image data raises the
    // class's own error. The picture is unchanged when anything is raised.
    void LoadData(const SharedBytes& record, const TPictureClasses& classes = DefaultPictureClasses());

    // Null when the picture is empty.
    TGraphic* Graphic() const { return graphic_.get(); }

    // 0 x 0 when empty.
    int Width() const { return graphic_ ? graphic_->Width() : 0; }
    int Height() const { return graphic_ ? graphic_->Height() : 0; }

    // Paints the picture at its own size with its top-left corner at topLeft; nothing when
    // empty.
    void Draw(QPainter& canvas, QPoint topLeft);

    // The picture is no longer shown; see TGraphic::ReleaseDrawingCopy.
    void ReleaseDrawingCopy();

private:
    std::unique_ptr<TGraphic> graphic_;
};

} // namespace vcl

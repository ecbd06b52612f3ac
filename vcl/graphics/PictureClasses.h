#pragma once

#include "vcl/SharedBytes.h"
#include "vcl/graphics/Graphic.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vcl {

// Makes a picture of one class from the bytes of its image file, which it may keep.
using GraphicReader = std::function<std::unique_ptr<TGraphic>(const SharedBytes& file)>;

// The picture classes known by name, as picture data records name them.
class TPictureClasses {
public:
    // Knows TBitmap ("bmp"), TIcon ("ico") and TJPEGImage ("jpeg", "jpg").
    TPictureClasses();

    // Makes className known, or replaces the reader of a class already known.
    void Register(std::string className, std::vector<std::string> extensions, GraphicReader read);

    // The reader of the named class (the name as written, case and all); null when unknown.
    const GraphicReader* Find(std::string_view className) const;

    // The class registered for a file extension, in any letter case; empty when none is.
    std::string ClassForExtension(std::string_view extension) const;

private:
    struct Entry {
        std::string className;
        std::vector<std::string> extensions;
        GraphicReader read;
    };
    std::vector<Entry> entries_;
};

// The classes the program's forms are read with.
TPictureClasses& DefaultPictureClasses();

} // namespace vcl

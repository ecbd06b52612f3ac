/*
 * Maps class names and file extensions to the functions that build pictures. The constructor
 * registers the built-in classes through the same Register that later additions use, and lookups
 * scan the entries in order.
 */
#include "vcl/graphics/PictureClasses.h"

#include "vcl/graphics/Bitmap.h"
#include "vcl/graphics/Icon.h"
#include "vcl/graphics/JPEGImage.h"

#include <algorithm>

namespace vcl {
namespace {

bool SameTextAscii(std::string_view a, std::string_view b)
{
    // Folds only A to Z, independent of locale; other bytes must match exactly.
    const auto lower = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
    return std::ranges::equal(a, b, {}, lower, lower);
}

} // namespace

TPictureClasses::TPictureClasses()
{
    Register("TBitmap", {"bmp"}, [](const SharedBytes& file) { return std::make_unique<TBitmap>(file); });
    Register("TIcon", {"ico"}, [](const SharedBytes& file) { return std::make_unique<TIcon>(file.Span()); });
    Register("TJPEGImage", {"jpeg", "jpg"}, [](const SharedBytes& file) { return std::make_unique<TJPEGImage>(file); });
}

void TPictureClasses::Register(std::string className, std::vector<std::string> extensions, GraphicReader read)
{
    // A replaced class moves to the end of the list, so for an extension it shares, the other
    // class is now found first.
    const auto known = std::ranges::find(entries_, className, &Entry::className);
    if (known != entries_.end())
        entries_.erase(known);
    entries_.push_back({std::move(className), std::move(extensions), std::move(read)});
}

const GraphicReader* TPictureClasses::Find(std::string_view className) const
{
    const auto known = std::ranges::find(entries_, className, &Entry::className);
    // Points into entries_, so a later Register can leave it dangling.
    return known == entries_.end() ? nullptr : &known->read;
}

std::string TPictureClasses::ClassForExtension(std::string_view extension) const
{
    for (const Entry& entry : entries_)
        for (const std::string& known : entry.extensions)
            if (SameTextAscii(known, extension))
                return entry.className;
    return {};
}

TPictureClasses& DefaultPictureClasses()
{
    // Built at the first call and shared by every caller, so a class registered here is seen by
    // later loads that use the default.
    static TPictureClasses classes;
    return classes;
}

} // namespace vcl

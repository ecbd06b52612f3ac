#include "vcl/Font.h"

#include "vcl/Screen.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <limits>

namespace vcl {
namespace {

// Windows faces the program names, with the metric-compatible Linux faces
// that stand in for them: fontconfig has no alias. The stand-in is asked for
// by its own name, since Qt, given a face it does not have, asks fontconfig
// for fallbacks before it tries a substitute, about ten million instructions
// a start-up for the same face.
QString FaceFor(const std::string& name)
{
    if (name == "ＭＳ Ｐゴシック")
        return QStringLiteral("IPAPGothic");
    if (name == "ＭＳ ゴシック")
        return QStringLiteral("IPAGothic");
    return QString::fromStdString(name);
}

bool DescriptorsRunOut()
{
    const int probe = ::open("/", O_RDONLY | O_CLOEXEC);
    if (probe >= 0)
        ::close(probe);
    return probe < 0 && errno == EMFILE;
}

} // namespace

std::string MissingFaceNotice()
{
    // The face of every text in the window, and the Debian package it comes in.
    const QString face = FaceFor(TFont().Name());
    const char* package = "fonts-ipafont-gothic";
    if (QFontDatabase::families().contains(face, Qt::CaseInsensitive))
        return {};
    // Out of file descriptors, fontconfig reads neither its configuration
    // nor its fonts, and knows none: whether the face is installed is not
    // known then.
    if (DescriptorsRunOut())
        return "fontconfig could not read its files, since no file descriptor is left: the texts may show as empty "
               "boxes";
    std::string notice = "the font " + face.toStdString() + " is not installed (package " + package + ")";
    if (QFontDatabase::families(QFontDatabase::Japanese).isEmpty())
        return notice + ", and no installed font can show Japanese: the texts show as empty boxes";
    return notice + "; the texts show in the Japanese face that fontconfig picks in its place";
}

TFont::TFont() : name_("ＭＳ Ｐゴシック"), pixelsPerInch_(ScreenPixelsPerInch()) {}

TFont::TFont(const TFont& other)
    : name_(other.name_),
      charset_(other.charset_),
      height_(other.height_),
      style_(other.style_),
      color_(other.color_),
      pixelsPerInch_(other.pixelsPerInch_)
{
}

TFont& TFont::operator=(const TFont& other)
{
    // The height is the other font's now, not one chosen in points.
    chosenSize_.reset();
    if (SameLook(other))
        return *this;
    name_ = other.name_;
    charset_ = other.charset_;
    height_ = other.height_;
    style_ = other.style_;
    color_ = other.color_;
    pixelsPerInch_ = other.pixelsPerInch_;
    Changed();
    return *this;
}

bool TFont::SameLook(const TFont& other) const
{
    return name_ == other.name_ && charset_ == other.charset_ && height_ == other.height_ && style_ == other.style_
           && color_ == other.color_;
}

int TFont::Size() const { return -MulDiv(height_, 72, pixelsPerInch_); }

void TFont::SetSize(int points)
{
    SetHeight(-MulDiv(points, pixelsPerInch_, 72));
    chosenSize_ = points;
}

void TFont::ScaleSize(int multiplier, int divider)
{
    SetHeight(-MulDiv(MulDiv(Size(), multiplier, divider), pixelsPerInch_, 72));
}

void TFont::SetName(const std::string& name)
{
    if (name_ != name) {
        name_ = name;
        Changed();
    }
}

void TFont::SetCharset(TFontCharset charset)
{
    if (charset_ != charset) {
        charset_ = charset;
        Changed();
    }
}

void TFont::SetHeight(int height)
{
    chosenSize_.reset();
    if (height_ != height) {
        height_ = height;
        Changed();
    }
}

void TFont::SetStyle(TFontStyles style)
{
    if (!(style_ == style)) {
        style_ = style;
        Changed();
    }
}

void TFont::SetColor(TColor color)
{
    if (color_ != color) {
        color_ = color;
        Changed();
    }
}

int TFont::CellHeight() const
{
    return int(std::min(std::abs(std::int64_t{height_}), std::int64_t{std::numeric_limits<int>::max()}));
}

QFont TFont::ToQFont() const
{
    QFont font(FaceFor(name_));
    // A positive height would count internal leading too; these faces have none.
    font.setPixelSize(std::max(1, CellHeight()));
    font.setBold(style_.bold);
    font.setItalic(style_.italic);
    font.setUnderline(style_.underline);
    font.setStrikeOut(style_.strikeOut);
    return font;
}

void TFont::Changed()
{
    if (OnChange)
        OnChange();
}

} // namespace vcl

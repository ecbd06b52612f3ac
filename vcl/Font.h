#pragma once

#include "vcl/Colors.h"

#include <functional>
#include <optional>
#include <string>

class QFont;

namespace vcl {

// The character sets a font may be asked for, by their numbers.
enum TFontCharset { DEFAULT_CHARSET = 1, SHIFTJIS_CHARSET = 128 };

struct TFontStyles {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    bool operator==(const TFontStyles&) const = default;
};

// One line for the user when the face of the window's texts is not
// installed, naming it and its package, and saying whether another face can
// show Japanese in its place; empty when it is installed. As fontconfig
// knows the faces, so it needs the application object.
std::string MissingFaceNotice();

// A font as the window's controls keep it. A negative Height is the character
// height in pixels without internal leading; Size is in points, converted
// through the pixels per inch of the screen, as it was when the font was made
// or as the screen last changed it.
class TFont {
public:
    TFont();
    TFont(const TFont& other);
    TFont& operator=(const TFont& other); // takes the look, keeps OnChange

    const std::string& Name() const { return name_; }
    TFontCharset Charset() const { return charset_; }
    int Height() const { return height_; }
    int Size() const;
    TFontStyles Style() const { return style_; }
    TColor Color() const { return color_; }
    int PixelsPerInch() const { return pixelsPerInch_; }
    // The size in points that SetSize last gave the font, unless its height
    // was set since: a size in points follows the screen's resolution.
    std::optional<int> ChosenSize() const { return chosenSize_; }

    void SetName(const std::string& name);
    void SetCharset(TFontCharset charset);
    void SetHeight(int height);
    void SetSize(int points);
    // Scales the size in points by multiplier / divider, as a new resolution
    // does: not a size chosen in points.
    void ScaleSize(int multiplier, int divider);
    // The screen's resolution changed; the height stays.
    void SetPixelsPerInch(int pixelsPerInch) { pixelsPerInch_ = pixelsPerInch; }
    void SetStyle(TFontStyles style);
    void SetColor(TColor color);

    // The height of one line of text: the character cell, which for the
    // Gothic faces used here is the pixel height itself.
    int CellHeight() const;

    // The face as Qt draws it; Windows face names map to Linux faces.
    QFont ToQFont() const;

    bool SameLook(const TFont& other) const;

    std::function<void()> OnChange;

private:
    void Changed();

    std::string name_;
    TFontCharset charset_ = DEFAULT_CHARSET;
    int height_ = -11;
    TFontStyles style_;
    TColor color_ = clWindowText;
    int pixelsPerInch_;
    std::optional<int> chosenSize_;
};

} // namespace vcl

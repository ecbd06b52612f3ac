#pragma once

#include "tests/vcl/TestSupport.h"

#include "ui/Unit1.h"

#include <QColor>
#include <QImage>
#include <QRect>

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>

namespace test_support {

// A clock second and the fortune that a first press in it draws.
struct DrawnFortuneCase {
    const char* name;
    std::uint32_t clockSeconds;
    int number;
};

// The fortunes a press must be seen to show: a 24-bit bitmap in the design
// font, a JPEG in the small font, and the eighth, which has no hint. The
// seconds are among the random source's worked examples.
inline const DrawnFortuneCase kPressedFortunes[] = {
    {"Fortune2Bitmap", 1700000000, 2},
    {"Fortune3JpegSmallFont", 0, 3},
    {"Fortune8WithoutHint", 1700000010, 8},
};

inline void PrintTo(const DrawnFortuneCase& c, std::ostream* out) { *out << c.name; }

inline std::string DrawnFortuneName(const testing::TestParamInfo<DrawnFortuneCase>& info) { return info.param.name; }

// The main window as the program builds it, at 96 pixels per inch, with a
// clock that the test sets.
class MainWindow : public ::testing::Test {
protected:
    ScreenResolution screen{96};
    std::uint32_t clockSeconds = 1700000000;
    std::unique_ptr<TForm1> form = MakeForm();

    std::unique_ptr<TForm1> MakeForm()
    {
        auto made = std::make_unique<TForm1>(nullptr, [this] { return clockSeconds; });
        made->AfterConstruction();
        return made;
    }

    // Shows the window and waits until it is active.
    void ShowActive();

    // The form's client area with everything on it, as painted now.
    QImage GrabClient() const;
    // One windowed control, as painted now.
    static QImage Grab(const vcl::TWinControl& control);

    // A colour as the given control paints it, eight bits a channel.
    static QColor Resolve(const vcl::TWinControl& control, vcl::TColor color);

    // The one picture control on Panel1 that is visible, or null.
    vcl::TImage* VisiblePicture() const;
    // What a picture control paints: its picture at its own size.
    static QImage PictureImage(vcl::TImage& image);
};

// The width of the widest line of a text without "&" or tabs, each line
// measured by the font's own advances.
int WidestLine(const std::string& text, const vcl::TFont& font);

// The pixels of a rectangle of an image that are not of the colour.
int CountOtherThan(const QImage& image, const QRect& rect, const QColor& color);

} // namespace test_support

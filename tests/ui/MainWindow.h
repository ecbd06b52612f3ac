#pragma once

#include "tests/vcl/TestSupport.h"
#include "ui/Unit1.h"

#include <QColor>
#include <QImage>
#include <QRect>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace test_support {

// The main window as the program builds it, at 96 pixels per inch.
class MainWindow : public ::testing::Test {
protected:
    ScreenResolution screen{96};
    std::unique_ptr<TForm1> form = MakeForm();

    static std::unique_ptr<TForm1> MakeForm()
    {
        auto made = std::make_unique<TForm1>(nullptr);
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

// The width of the widest line of a text, each line measured on its own.
int WidestLine(const std::string& text, const vcl::TFont& font);

// The pixels of a rectangle of an image that are not of the colour.
int CountOtherThan(const QImage& image, const QRect& rect, const QColor& color);

} // namespace test_support

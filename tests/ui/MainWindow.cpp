/*
 * Turns the form and its controls into images and colours that tests can compare pixel by pixel.
 * Grabbed widgets, drawn pictures and resolved colours all end up as opaque eight-bit RGB, so the
 * same colour from two sources compares equal. Two free functions measure text and count the
 * pixels that differ from a colour.
 */
#include "tests/ui/MainWindow.h"

#include "vcl/Colors.h"

#include <QFontMetrics>
#include <QPainter>
#include <QString>
#include <QTest>
#include <QWidget>

#include <algorithm>

namespace test_support {

void MainWindow::ShowActive()
{
    form->Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form->Handle()));
}

QImage MainWindow::GrabClient() const
{
    return form->ClientWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QImage MainWindow::Grab(const vcl::TWinControl& control)
{
    return control.Handle()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QColor MainWindow::Resolve(const vcl::TWinControl& control, vcl::TColor color)
{
    // As a pixel holds it: eight bits a channel.
    return QColor(vcl::ColorToQColor(color, control.Handle()->palette()).rgb());
}

vcl::TImage* MainWindow::VisiblePicture() const
{
    vcl::TImage* visible = nullptr;
    for (vcl::TImage* image : {form->title,
                               form->Image1,
                               form->Image2,
                               form->Image3,
                               form->Image4,
                               form->Image5,
                               form->Image6,
                               form->Image7,
                               form->Image8}) {
        if (!image->Visible())
            continue;
        // EXPECT and not ASSERT, which cannot be used in a function that returns a value. With two
        // pictures visible the test fails and the later one in the list is returned.
        EXPECT_EQ(visible, nullptr) << "two pictures show at once";
        visible = image;
    }
    return visible;
}

QImage MainWindow::PictureImage(vcl::TImage& image)
{
    QImage painted(image.Width(), image.Height(), QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so what the picture leaves unpainted would otherwise
    // vary from run to run.
    painted.fill(Qt::magenta);
    QPainter painter(&painted);
    image.Picture().Draw(painter, QPoint(0, 0));
    return painted;
}

int WidestLine(const std::string& text, const vcl::TFont& font)
{
    const QFontMetrics metrics(font.ToQFont());
    int widest = 0;
    for (const QString& line : QString::fromStdString(text).split(u'\n'))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

int CountOtherThan(const QImage& image, const QRect& rect, const QColor& color)
{
    int count = 0;
    // QRect's bottom and right are inclusive: QRect(0, 0, 289, 1) covers x 0 to 288 in row 0.
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            count += image.pixel(x, y) != color.rgb();
    return count;
}

} // namespace test_support

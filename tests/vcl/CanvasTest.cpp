/*
 * Checks how a panel paints the graphic controls placed on it: which ones it paints, what clip
 * rectangle each is given, and that none can draw beyond its own bounds. The fixture renders a
 * chosen region of the panel into an image, and two recording controls note what they were asked
 * to do.
 */
#include "vcl/Canvas.h"
#include "vcl/Colors.h"
#include "vcl/Panel.h"

#include <QImage>
#include <QRegion>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

using namespace vcl;

// A graphic control that counts its paints, keeps the part it was asked to
// paint, and fills more than its own rectangle in yellow.
class PaintRecorder : public TGraphicControl {
public:
    using TGraphicControl::TGraphicControl;

    void Paint(TCanvas& canvas) override
    {
        ++paints;
        clipRect = canvas.ClipRect();
        // For a 20 by 20 control this is 30 by 30 from (-5, -5), so without clipping yellow would
        // show five pixels beyond each edge.
        canvas.FillRect(QRect(-5, -5, Width() + 10, Height() + 10), clYellow);
    }

    int paints = 0;
    QRect clipRect;
};

class CanvasOfAPanel : public testing::Test {
protected:
    CanvasOfAPanel()
    {
        panel.SetBounds(0, 0, 100, 40);
        panel.SetColor(clWhite);
        panel.Handle()->resize(100, 40);
        left.SetParent(&panel);
        left.SetBounds(10, 10, 20, 20);
        right.SetParent(&panel);
        right.SetBounds(60, 10, 20, 20);
    }

    // Paints the part `region` of the panel into a white image.
    QImage Render(const QRegion& region)
    {
        QImage image(100, 40, QImage::Format_RGB32);
        image.fill(Qt::white);
        panel.Handle()->render(&image, QPoint(), region);
        return image;
    }

    // Members are destroyed in reverse order, so the panel outlives the two controls that have it
    // as parent.
    TPanel panel{nullptr};
    PaintRecorder left{nullptr};
    PaintRecorder right{nullptr};
};

TEST_F(CanvasOfAPanel, AControlOutsideThePaintedPartIsNotPainted)
{
    Render(QRegion(0, 0, 40, 40));
    EXPECT_EQ(left.paints, 1);
    EXPECT_EQ(right.paints, 0);
    EXPECT_EQ(left.clipRect, QRect(0, 0, 20, 20));
}

TEST_F(CanvasOfAPanel, AControlIsToldThePartToPaintInItsOwnCoordinates)
{
    // The region spans x 15 to 64. The left control starts at 10, so its part begins at 5 and is
    // 15 wide; the right one starts at 60 and gets its first 5 columns.
    Render(QRegion(15, 0, 50, 40));
    EXPECT_EQ(left.clipRect, QRect(5, 0, 15, 20));
    EXPECT_EQ(right.clipRect, QRect(0, 0, 5, 20));
}

TEST_F(CanvasOfAPanel, AControlPaintsNothingOutsideItsRectangle)
{
    const QImage image = Render(QRegion(0, 0, 100, 40));
    EXPECT_EQ(image.pixelColor(10, 10), QColor(Qt::yellow));
    EXPECT_EQ(image.pixelColor(29, 29), QColor(Qt::yellow));
    // The first four points touch the left control's edges from outside, within reach of its
    // oversized fill; the last lies between the two controls.
    for (const QPoint outside : {QPoint(9, 10), QPoint(30, 29), QPoint(20, 9), QPoint(20, 30), QPoint(45, 20)})
        EXPECT_NE(image.pixelColor(outside), QColor(Qt::yellow)) << outside.x() << "," << outside.y();
}

} // namespace

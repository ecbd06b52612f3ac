#include "vcl/qt/TitleBar.h"

#include <QApplication>
#include <QCloseEvent>
#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using vcl::qt::TitleBar;

// A window that counts the requests to close it and refuses them, as a form does.
class WindowWithTitleBar : public QWidget {
public:
    WindowWithTitleBar()
    {
        setWindowTitle("ルナパ２００２");
        resize(306, 364);
        titleBar = new TitleBar(this);
        titleBar->resize(width(), TitleBar::Frame().top());
        show();
    }

    TitleBar* titleBar;
    int closeRequests = 0;

protected:
    void closeEvent(QCloseEvent* event) override
    {
        ++closeRequests;
        event->ignore();
    }
};

// Whether any pixel in the rectangle differs from the bar's background.
bool HasInk(const QImage& bar, const QRect& rect)
{
    const QRgb background = bar.pixel(1, 1);
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (bar.pixel(x, y) != background)
                return true;
    return false;
}

TEST(TitleBar, ShowsOnlyMinimiseAndCloseAtTheRightEdge)
{
    WindowWithTitleBar window;
    const QImage bar = window.titleBar->grab().toImage();
    const QRect minimise = window.titleBar->BoxRect(TitleBar::Box::Minimise);
    const QRect close = window.titleBar->BoxRect(TitleBar::Box::Close);
    EXPECT_TRUE(HasInk(bar, minimise));
    EXPECT_TRUE(HasInk(bar, close));
    // The boxes stand at the right edge, one box's room apart, as in Qt's own bar.
    EXPECT_EQ(close.right(), window.width() - 9);
    EXPECT_EQ(close.left() - minimise.right(), 6);
    EXPECT_FALSE(HasInk(bar, QRect(minimise.left() - 23, minimise.top(), 18, 18)));
}

// The darkest grey of the caption's and the boxes' strokes in the bar as it
// was last painted on the screen, not painted afresh as grab() would.
int DarkestInkOnScreen(const WindowWithTitleBar& window)
{
    const QImage shown = window.screen()->grabWindow(window.winId()).toImage();
    int darkest = 255;
    for (int y = 0; y < TitleBar::Frame().top(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            darkest = std::min(darkest, qGray(shown.pixel(x, y)));
    return darkest;
}

TEST(TitleBar, ShowsTheWindowsFocusAsItChanges)
{
    WindowWithTitleBar window;
    QWidget other;
    other.resize(100, 100);
    other.move(400, 0);
    other.show();

    // Strokes of the palette's dark ink while the window is active, of its
    // dimmed one while another window is, redrawn at every change.
    const int active = qGray(window.palette().color(QPalette::Active, QPalette::WindowText).rgb());
    const int dimmed = qGray(window.palette().color(QPalette::Disabled, QPalette::WindowText).rgb());
    ASSERT_LT(active + 60, dimmed);
    for (int change = 0; change < 2; ++change) {
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitFor([&] { return DarkestInkOnScreen(window) <= active + 30; }))
            << "active, darkest ink " << DarkestInkOnScreen(window);
        QApplication::setActiveWindow(&other);
        ASSERT_TRUE(QTest::qWaitFor([&] { return DarkestInkOnScreen(window) >= dimmed - 30; }))
            << "inactive, darkest ink " << DarkestInkOnScreen(window);
    }
}

TEST(TitleBar, ABoxActsOnlyWhenTheButtonIsLetGoOverIt)
{
    WindowWithTitleBar window;
    TitleBar& bar = *window.titleBar;
    const QPoint close = bar.BoxRect(TitleBar::Box::Close).center();
    const QPoint minimise = bar.BoxRect(TitleBar::Box::Minimise).center();

    QTest::mousePress(&bar, Qt::LeftButton, {}, close);
    QTest::mouseRelease(&bar, Qt::LeftButton, {}, minimise);
    QTest::mouseClick(&bar, Qt::RightButton, {}, close);
    QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(40, 15));
    EXPECT_EQ(window.closeRequests, 0);
    EXPECT_FALSE(window.isMinimized());

    QTest::mouseClick(&bar, Qt::LeftButton, {}, close);
    EXPECT_EQ(window.closeRequests, 1);
    EXPECT_FALSE(window.isMinimized());

    QTest::mouseClick(&bar, Qt::LeftButton, {}, minimise);
    EXPECT_TRUE(window.isMinimized());
    EXPECT_EQ(window.closeRequests, 1);
}

} // namespace

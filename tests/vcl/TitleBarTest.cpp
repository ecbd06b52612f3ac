#include "vcl/qt/TitleBar.h"

#include <QApplication>
#include <QCloseEvent>
#include <QColor>
#include <QImage>
#include <QMargins>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using vcl::qt::TitleBar;

// A window that counts the requests to close it and refuses them, as a form
// does, framed as the window is round its client area of 300 x 331.
class WindowWithTitleBar : public QWidget {
public:
    explicit WindowWithTitleBar(TitleBar::Look look)
    {
        setWindowTitle("ルナパ２００２");
        resize(QSize(300, 331).grownBy(TitleBar::Frame(look)));
        titleBar = new TitleBar(this, look);
        titleBar->resize(width(), TitleBar::Frame(look).top());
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

constexpr TitleBar::Look kLooks[] = {TitleBar::Look::Bradient, TitleBar::Look::Adwaita};

const char* NameOf(TitleBar::Look look) { return look == TitleBar::Look::Adwaita ? "adwaita" : "bradient"; }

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

// The frame Qt gives a window names the decoration it draws: bradient's has
// no shadow, adwaita's a shadow of 10 pixels round its border of 1 and its
// bar of 38. The window's own frame is the visible one, without the shadow.
TEST(TitleBar, TakesTheLookAndVisibleFrameOfQtsDecoration)
{
    struct Case {
        QMargins qtFrame;
        TitleBar::Look look;
        QMargins frame;
    };
    const Case cases[] = {
        {QMargins(3, 30, 3, 3), TitleBar::Look::Bradient, QMargins(3, 30, 3, 3)},
        {QMargins(11, 49, 11, 11), TitleBar::Look::Adwaita, QMargins(1, 39, 1, 1)},
        // Another decoration, chosen with QT_WAYLAND_DECORATION: Qt's own look.
        {QMargins(5, 24, 5, 5), TitleBar::Look::Bradient, QMargins(3, 30, 3, 3)},
    };
    for (const Case& c : cases) {
        const TitleBar::Look look = TitleBar::LookOfQtFrame(c.qtFrame);
        EXPECT_EQ(look, c.look) << "Qt's frame " << c.qtFrame.left() << "," << c.qtFrame.top();
        EXPECT_EQ(TitleBar::Frame(look), c.frame) << NameOf(look);
    }
    // The window as GNOME shows Qt's adwaita bar round the client area.
    EXPECT_EQ(QSize(300, 331).grownBy(TitleBar::Frame(TitleBar::Look::Adwaita)), QSize(302, 371));
}

TEST(TitleBar, ShowsOnlyMinimiseAndCloseAtTheRightEdge)
{
    // Where Qt's decoration of each look has its boxes, with the room
    // between them empty.
    struct Case {
        TitleBar::Look look;
        QRect minimise, close, empty;
    };
    const Case cases[] = {
        {TitleBar::Look::Bradient, QRect(257, 6, 18, 18), QRect(280, 6, 18, 18), QRect(234, 6, 18, 18)},
        {TitleBar::Look::Adwaita, QRect(230, 8, 24, 24), QRect(266, 8, 24, 24), QRect(218, 8, 12, 24)},
    };
    for (const Case& c : cases) {
        WindowWithTitleBar window(c.look);
        const QImage bar = window.titleBar->grab().toImage();
        const QRect minimise = window.titleBar->BoxRect(TitleBar::Box::Minimise);
        const QRect close = window.titleBar->BoxRect(TitleBar::Box::Close);
        EXPECT_EQ(minimise, c.minimise) << NameOf(c.look);
        EXPECT_EQ(close, c.close) << NameOf(c.look);
        EXPECT_TRUE(HasInk(bar, minimise)) << NameOf(c.look);
        EXPECT_TRUE(HasInk(bar, close)) << NameOf(c.look);
        EXPECT_FALSE(HasInk(bar, c.empty)) << NameOf(c.look);
        EXPECT_FALSE(HasInk(bar, QRect(close.right() + 1, close.top(), window.width() - close.right() - 2, 18)))
            << NameOf(c.look);
    }
}

// The darkest grey of the caption's and the boxes' strokes in the bar as it
// was last painted on the screen, not painted afresh as grab() would.
int DarkestInkOnScreen(const WindowWithTitleBar& window)
{
    const QImage shown = window.screen()->grabWindow(window.winId()).toImage();
    int darkest = 255;
    for (int y = 0; y < window.titleBar->height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            darkest = std::min(darkest, qGray(shown.pixel(x, y)));
    return darkest;
}

TEST(TitleBar, ShowsTheWindowsFocusAsItChanges)
{
    // Strokes of dark ink while the window is active, of dimmed ink while
    // another window is, redrawn at every change: bradient's of the palette,
    // adwaita's its own greys.
    for (const TitleBar::Look look : kLooks) {
        WindowWithTitleBar window(look);
        QWidget other;
        other.resize(100, 100);
        other.move(400, 0);
        other.show();

        const bool adwaita = look == TitleBar::Look::Adwaita;
        const int active = adwaita ? 0x2e : qGray(window.palette().color(QPalette::Active, QPalette::WindowText).rgb());
        const int dimmed
            = adwaita ? 0x94 : qGray(window.palette().color(QPalette::Disabled, QPalette::WindowText).rgb());
        ASSERT_LT(active + 60, dimmed);
        for (int change = 0; change < 2; ++change) {
            QApplication::setActiveWindow(&window);
            ASSERT_TRUE(QTest::qWaitFor([&] { return DarkestInkOnScreen(window) <= active + 30; }))
                << NameOf(look) << " active, darkest ink " << DarkestInkOnScreen(window);
            QApplication::setActiveWindow(&other);
            ASSERT_TRUE(QTest::qWaitFor([&] { return DarkestInkOnScreen(window) >= dimmed - 30; }))
                << NameOf(look) << " inactive, darkest ink " << DarkestInkOnScreen(window);
        }
    }
}

TEST(TitleBar, ABoxActsOnlyWhenTheButtonIsLetGoOverIt)
{
    for (const TitleBar::Look look : kLooks) {
        WindowWithTitleBar window(look);
        TitleBar& bar = *window.titleBar;
        const QPoint close = bar.BoxRect(TitleBar::Box::Close).center();
        const QPoint minimise = bar.BoxRect(TitleBar::Box::Minimise).center();

        QTest::mousePress(&bar, Qt::LeftButton, {}, close);
        QTest::mouseRelease(&bar, Qt::LeftButton, {}, minimise);
        QTest::mouseClick(&bar, Qt::RightButton, {}, close);
        QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(40, 15));
        EXPECT_EQ(window.closeRequests, 0) << NameOf(look);
        EXPECT_FALSE(window.isMinimized()) << NameOf(look);

        QTest::mouseClick(&bar, Qt::LeftButton, {}, close);
        EXPECT_EQ(window.closeRequests, 1) << NameOf(look);
        EXPECT_FALSE(window.isMinimized()) << NameOf(look);

        QTest::mouseClick(&bar, Qt::LeftButton, {}, minimise);
        EXPECT_TRUE(window.isMinimized()) << NameOf(look);
        EXPECT_EQ(window.closeRequests, 1) << NameOf(look);
    }
}

} // namespace

// The honest yardstick: the main window as a Qt developer would write it by hand, without a
// form loader. The same 300 x 331 fixed window, titled, with the title picture (a BMP file in
// a Qt resource, read by Qt's own reader) on an aqua panel, the etched frame, the empty text
// area and the Japanese button, in the program's faces and sizes, shown centred on the
// desktop. The button does nothing: the benchmark closes this window through the window
// manager.

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QWidget>

namespace {

QFont Gothic(int pixels)
{
    QFont font(QStringLiteral("IPAPGothic"));
    font.setPixelSize(pixels);
    return font;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral(" ルナパ　２００２"));
    window.setFixedSize(300, 331);
    window.setFont(Gothic(12));

    auto* panel = new QFrame(&window);
    panel->setGeometry(5, 5, 290, 210);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setAutoFillBackground(true);
    QPalette aqua = panel->palette();
    aqua.setColor(QPalette::Window, QColor(0, 255, 255));
    panel->setPalette(aqua);
    auto* title = new QLabel(panel);
    title->setGeometry(5, 5, 280, 200);
    title->setPixmap(QPixmap(QStringLiteral(":/title.bmp")));
    title->setToolTip(QStringLiteral("楽しい、楽しい、ルナパだよ～"));

    auto* frame = new QFrame(&window);
    frame->setGeometry(5, 220, 290, 80);
    frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    auto* text = new QLabel(&window);
    text->setGeometry(16, 229, 4, 13);
    text->setFont(Gothic(13));

    auto* button = new QPushButton(QStringLiteral("おみくじを引く"), &window);
    button->setGeometry(104, 304, 95, 25);
    button->setFocus();

    window.move(window.screen()->availableGeometry().center() - window.rect().center());
    window.show();
    return QApplication::exec();
}

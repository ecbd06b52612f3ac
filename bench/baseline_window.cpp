// The yardstick for start-up and memory: a bare Qt Widgets window with nothing in it, of the
// main window's client size, fixed, titled and shown centred on the desktop. With --label it
// also shows one line of Japanese text, which costs it the font set-up the program needs.

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QWidget>

#include <cstring>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("baseline"));
    window.setFixedSize(300, 331);
    if (argc > 1 && std::strcmp(argv[1], "--label") == 0)
        (new QLabel(QStringLiteral("おみくじを引く"), &window))->move(110, 306);
    window.move(window.screen()->availableGeometry().center() - window.rect().center());
    window.show();
    return QApplication::exec();
}

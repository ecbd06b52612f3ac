// An ordinary Qt Widgets window, of the program's client size and nothing of
// the program's: two labels and a button, Qt's own scaling at its defaults.
// Started beside the program, it shows the size any Qt program gets from the
// desktop's scale. Given a width and a height, it takes that size instead: a
// small second client where only the focus matters.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSize>
#include <QStringList>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("plain window"));
    const QStringList size = QApplication::arguments().mid(1);
    window.setFixedSize(size.size() == 2 ? QSize(size[0].toInt(), size[1].toInt()) : QSize(300, 331));
    QLabel picture(QStringLiteral("picture"), &window);
    picture.setGeometry(5, 5, 290, 210);
    QLabel text(QStringLiteral("text"), &window);
    text.setGeometry(16, 229, 200, 13);
    QPushButton button(QStringLiteral("button"), &window);
    button.setGeometry(104, 304, 95, 25);
    QObject::connect(&button, &QPushButton::clicked, &application, &QApplication::quit);
    window.show();
    return QApplication::exec();
}

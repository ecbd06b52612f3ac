#include <QGuiApplication>

#include <gtest/gtest.h>

// Icons become window icons through QPixmap, and the display depth is measured from the
// primary screen: both need a QGuiApplication.
int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QGuiApplication application(qtArgc, argv);
    return RUN_ALL_TESTS();
}

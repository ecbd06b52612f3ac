#include "vcl/Application.h"

#include <QByteArray>
#include <QtGlobal>

#include <gtest/gtest.h>

// One application object for the whole test program, made first and titled as in the
// program: it makes the QApplication every control needs, and its error boxes carry the
// title. It may run its loop once per test: each run starts afresh. Run by hand or listed at
// build time there may be no display, so the platform defaults to offscreen.
int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    vcl::TApplication application(argv[0]);
    application.SetTitle("ルナパ２００２");
    return RUN_ALL_TESTS();
}

#include "vcl/Application.h"

#include <QByteArray>
#include <QtGlobal>

#include <gtest/gtest.h>

// One application object for the whole test program, as in the real one. It
// may run its loop once per test: each run starts afresh.
int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    vcl::TApplication application(argv[0]);
    application.SetTitle("ルナパ２００２");
    return RUN_ALL_TESTS();
}

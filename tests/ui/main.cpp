#include "vcl/Application.h"

#include <QByteArray>
#include <QtGlobal>

#include <gtest/gtest.h>

// The application object comes first, as in the program, and the JPEG class
// is made known before any form is read. Run by hand or listed at build time
// there may be no display, so the platform defaults to offscreen.
int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    vcl::TApplication application(argv[0]);
    return RUN_ALL_TESTS();
}

#include "vcl/Application.h"

#include <QByteArray>
#include <QtGlobal>

#include <gtest/gtest.h>

// The application object comes first: it makes the QApplication every
// control needs. Run by hand or listed at build time there may be no display,
// so the platform defaults to offscreen. JPEG pictures are known, as they are
// in the program before any form is read.
int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    vcl::TApplication application(argv[0]);
    return RUN_ALL_TESTS();
}

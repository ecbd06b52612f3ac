#pragma once

#include <QByteArray>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QtGlobal>

#include <cstdio>

#include <cstdint>
#include <cstdlib>
#include <span>

// What every fuzz target shares. A target feeds one input to a reader; the reader's own
// exceptions for damaged data are caught by the target, anything else escapes and aborts,
// and so do broken promises checked with Check: the fuzzer keeps each such input as a crash.
namespace fuzz {

using Input = std::span<const std::uint8_t>;

inline void Check(bool holds, const char* promise)
{
    if (holds)
        return;
    std::fprintf(stderr, "broken promise: %s\n", promise);
    std::abort();
}

// Without a display the platform is offscreen.
inline void UseOffscreenPlatformByDefault()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// Painting, icons and the display depth need a GUI application: made at the first call, it
// lives until the process ends. Qt is given only the program's name.
inline void StartGuiApplication(char* programName)
{
    UseOffscreenPlatformByDefault();
    static int argc = 1;
    static char* argv[] = {programName, nullptr};
    static QGuiApplication application(argc, argv);
}

// A small canvas for a picture to paint on: a picture of any size is clipped to it.
class Canvas {
public:
    Canvas() : image_(16, 16, QImage::Format_ARGB32_Premultiplied), painter_(&image_) {}
    QPainter& Painter() { return painter_; }

private:
    QImage image_;
    QPainter painter_;
};

} // namespace fuzz

#pragma once

#include "vcl/Application.h"
#include "vcl/Screen.h"

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include <cctype>
#include <string>
#include <string_view>

namespace test_support {

// Sets the screen's pixels per inch for one test and puts it back after.
// Fonts read it when they are made, so it comes before the form.
class ScreenResolution {
public:
    explicit ScreenResolution(int pixelsPerInch) : saved_(vcl::ScreenPixelsPerInch())
    {
        vcl::SetScreenPixelsPerInch(pixelsPerInch);
    }
    ~ScreenResolution() { vcl::SetScreenPixelsPerInch(saved_); }

    ScreenResolution(const ScreenResolution&) = delete;
    ScreenResolution& operator=(const ScreenResolution&) = delete;

private:
    int saved_;
};

// Handles events until the condition holds or the time is up; whether it held.
template <class Condition>
bool WaitUntil(Condition condition, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QTest::qWait(5);
    }
    return true;
}

// Puts the application's hint pauses back as they were after a test that sets its own.
class SavedHintPauses {
public:
    SavedHintPauses()
        : pause_(vcl::Application->HintPause),
          shortPause_(vcl::Application->HintShortPause),
          hidePause_(vcl::Application->HintHidePause)
    {
    }
    ~SavedHintPauses()
    {
        vcl::Application->HintPause = pause_;
        vcl::Application->HintShortPause = shortPause_;
        vcl::Application->HintHidePause = hidePause_;
    }

    SavedHintPauses(const SavedHintPauses&) = delete;
    SavedHintPauses& operator=(const SavedHintPauses&) = delete;

private:
    int pause_;
    int shortPause_;
    int hidePause_;
};

// Handles events until a precise timer of the given milliseconds, started now, has fired; false
// if it has not within a generous deadline. Qt fires precise timers in the order they fall due,
// so one started before it with no longer a pause, as a hint's is, has fired first however
// late a loaded machine runs.
inline bool WaitOutPause(int pauseMs)
{
    QTimer pause;
    pause.setSingleShot(true);
    pause.setTimerType(Qt::PreciseTimer);
    pause.start(pauseMs);
    return WaitUntil([&pause] { return !pause.isActive(); }, pauseMs + 60000);
}

// A test name made of words: "a missing end" becomes "a_missing_end".
inline std::string TestName(std::string_view words)
{
    std::string name;
    for (const char c : words)
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

} // namespace test_support

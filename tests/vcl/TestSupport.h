#pragma once

#include "vcl/Screen.h"

#include <QElapsedTimer>
#include <QTest>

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

// A test name made of words: "a missing end" becomes "a_missing_end".
inline std::string TestName(std::string_view words)
{
    std::string name;
    for (const char c : words)
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

} // namespace test_support

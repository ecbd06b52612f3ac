// The program's entry.

#include "app/Entry.h"
#include "ui/Unit1.h"

#include "vcl/Application.h"
#include "vcl/Notice.h"
#include "vcl/SessionEnd.h"

#include <cstdio>

#include <csignal>
#include <exception>
#include <new>

namespace {

// Logging off or a kill ends the program normally from the first instant
// the program can act: before the libraries it uses set themselves up, and
// so before main. A notice written to a stderr that nobody reads any more (a
// closed pipe) must not end it either: the write fails, and the program goes on.
void BeforeMain()
{
    vcl::CatchSessionEndSignals();
    std::signal(SIGPIPE, SIG_IGN);
}

// One entry, a single pointer: the loader calls every slot of the section,
// and an array of two would be laid 16-byte aligned after the sanitizer's
// own entry, with an empty slot between them.
[[gnu::used, gnu::section(".preinit_array")]] constexpr void (*kBeforeMain)() = BeforeMain;

// One line on stderr for a failure that no box could show: memory that ran
// out, or whatever else escaped the application's own report.
void ReportUnshownFailure(const char* programPath, std::exception_ptr failure) noexcept
{
    try {
        std::rethrow_exception(failure);
    } catch (const std::bad_alloc&) {
        vcl::PrintNotice(programPath, "not enough memory to start");
    } catch (const std::exception& error) {
        char text[512];
        std::snprintf(text, sizeof text, "could not start: %s", error.what());
        vcl::PrintNotice(programPath, text);
    } catch (...) {
        vcl::PrintNotice(programPath, "could not start");
    }
}

} // namespace

int main(int argc, char** argv)
{
    // A program may be started with no arguments at all, not even its own
    // name; Qt needs one, for the window's class among other things.
    const char* programName = argc > 0 && argv[0] && *argv[0] ? argv[0] : "lunapa2002";

    try {
        // The platform's own start-up: the application object.
        vcl::TApplication application(programName);

        return RunApplication("ルナパ２００２", Form1);
    } catch (...) {
        // What escaped before the application could report it, or while it
        // reported, as when memory ran out: one line, and a failed run.
        ReportUnshownFailure(programName, std::current_exception());
        return 1;
    }
}

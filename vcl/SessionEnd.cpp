#include "vcl/SessionEnd.h"

#include <QSocketNotifier>

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>

namespace vcl {
namespace {

// A signal handler may only write to a descriptor; the loop reads the other
// end. It stays open for the whole process, as the handlers stay installed.
int signalPipe[2] = {-1, -1};

// How long the orderly end may take once a signal came. It waits on the
// display, which a stopped X server or a hung remote session never answers,
// and on Qt, which under scarce memory may wait for ever on a thread that
// never started; the program keeps no data, so cutting it short loses none.
constexpr unsigned kOrderlyEndSeconds = 2;
volatile std::sig_atomic_t deadlineSet = 0;

void EndAtDeadline(int) { ::_exit(0); }

void NoteSignal(int)
{
    if (!deadlineSet) {
        deadlineSet = 1;
        ::alarm(kOrderlyEndSeconds);
    }
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
}

void Catch(int signal, void (*handler)(int))
{
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(signal, &action, nullptr);
}

} // namespace

void CatchSessionEndSignals()
{
    if (signalPipe[0] >= 0)
        return;
    // Without the pipe the loop never hears of a signal, and the deadline
    // alone ends the run.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, signalPipe) != 0)
        signalPipe[0] = signalPipe[1] = -1;
    Catch(SIGALRM, EndAtDeadline);
    Catch(SIGTERM, NoteSignal);
    Catch(SIGHUP, NoteSignal);
}

void CancelEndDeadline()
{
    ::alarm(0);
    deadlineSet = 0;
}

TSessionEnd::TSessionEnd(std::function<void()> endSession) : endSession_(std::move(endSession))
{
    CatchSessionEndSignals();
    if (signalPipe[0] < 0)
        return;
    notifier_ = std::make_unique<QSocketNotifier>(signalPipe[0], QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, [this] {
        // Kept as well: a loop run before the application's own, while the
        // main form is built, is not the one that must end.
        if (TakeNotedSignals()) {
            requested_ = true;
            endSession_();
        }
    });
}

TSessionEnd::~TSessionEnd() = default;

bool TSessionEnd::TakeRequest()
{
    const bool requested = TakeNotedSignals() || requested_;
    requested_ = false;
    return requested;
}

bool TSessionEnd::TakeNotedSignals()
{
    char buffer[16];
    bool taken = false;
    while (signalPipe[0] >= 0 && ::read(signalPipe[0], buffer, sizeof buffer) > 0)
        taken = true;
    return taken;
}

} // namespace vcl

/*
 * Turns SIGTERM and SIGHUP into a call of endSession from the event loop: the handler writes a
 * byte into one end of a socket pair, and a notifier on the other end makes the call. The pair
 * belongs to the whole process, so it serves one object at a time.
 */
#include "vcl/qt/SessionEnd.h"

#include <QSocketNotifier>

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>

namespace vcl {
namespace {

// A signal handler may only write to a descriptor; the loop reads the other end.
int signalPipe[2] = {-1, -1};

void NoteSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
}

} // namespace

TSessionEnd::TSessionEnd(std::function<void()> endSession) : endSession_(std::move(endSession))
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, signalPipe) != 0)
        return;
    notifier_ = std::make_unique<QSocketNotifier>(signalPipe[0], QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, [this] {
        // Reading until the pair is empty makes one call out of several signals that came
        // together.
        char buffer[16];
        while (::read(signalPipe[0], buffer, sizeof buffer) > 0) {
        }
        endSession_();
    });
    struct sigaction action {};
    action.sa_handler = NoteSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGHUP, &action, nullptr);
}

TSessionEnd::~TSessionEnd()
{
    if (signalPipe[0] < 0)
        return;
    // The handlers go before the descriptors close, so that none writes to a closed or reused one.
    std::signal(SIGTERM, SIG_DFL);
    std::signal(SIGHUP, SIG_DFL);
    notifier_.reset();
    ::close(signalPipe[0]);
    ::close(signalPipe[1]);
    signalPipe[0] = signalPipe[1] = -1;
}

} // namespace vcl

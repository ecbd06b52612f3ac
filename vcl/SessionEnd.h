#pragma once

#include <QObject>

#include <functional>
#include <memory>

class QSocketNotifier;

namespace vcl {

// Catches SIGTERM and SIGHUP from now until the process ends, so that the end
// of a session is never the end of the process by a signal: each one is noted
// for the message loop, which ends when it sees it. The first one also sets a
// deadline of two seconds, at which the process ends with exit code 0 if the
// orderly end has not finished. Called before main, before anything else is
// set up; calling it again changes nothing.
void CatchSessionEndSignals();

// Lifts the deadline of a signal that came, for a process that goes on after
// the run the signal ended, as a test of the run does; the next signal sets
// a deadline again.
void CancelEndDeadline();

// The end of the session: a caught SIGTERM or SIGHUP ends the message loop
// after the current event, the way logging off does, without closing the
// main form. One caught before this object exists ends the loop as soon as
// it runs.
class TSessionEnd : public QObject {
public:
    explicit TSessionEnd(std::function<void()> endSession);
    ~TSessionEnd() override;

    // Whether a signal has come since the last call, seen by the loop or
    // still waiting for it; the answer is given once.
    bool TakeRequest();

private:
    bool TakeNotedSignals();

    std::function<void()> endSession_;
    std::unique_ptr<QSocketNotifier> notifier_;
    bool requested_ = false;
};

} // namespace vcl

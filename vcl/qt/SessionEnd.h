#pragma once

#include <QObject>

#include <functional>
#include <memory>

class QSocketNotifier;

namespace vcl {

// The end of the session: SIGTERM or SIGHUP ends the message loop after the
// current event, the way logging off does, without closing the main form.
class TSessionEnd : public QObject {
public:
    explicit TSessionEnd(std::function<void()> endSession);
    ~TSessionEnd() override;

private:
    std::function<void()> endSession_;
    std::unique_ptr<QSocketNotifier> notifier_;
};

} // namespace vcl

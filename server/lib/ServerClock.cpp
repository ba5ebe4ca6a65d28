// The server's clock answer.
#include "ServerClock.h"

#include "ServerTime.h"

namespace server {

// Gives back the text set by Fix until UseRealTime clears it. Otherwise it formats the caller's
// time, after the lock is released, so formatting never delays a setter.
std::string ServerClock::Answer(std::chrono::system_clock::time_point now) const {
    {
        std::lock_guard lock(mutex_);
        if (fixed_) return *fixed_;
    }
    return FormatServerTime(now);
}

void ServerClock::Fix(std::string text) {
    std::lock_guard lock(mutex_);
    fixed_ = std::move(text);
}

void ServerClock::UseRealTime() {
    std::lock_guard lock(mutex_);
    fixed_.reset();
}

} // namespace server

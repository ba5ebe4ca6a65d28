// The time the server answers with: the process's clock, or a fixed text that a test or a
// script has set, so the daily reward can be driven across days without waiting for them.
#pragma once

#include <chrono>
#include <mutex>
#include <optional>
#include <string>

namespace server {

class ServerClock {
public:
    // The time endpoint's body: the fixed text when set, otherwise `now` formatted.
    std::string Answer(std::chrono::system_clock::time_point now) const;
    // From now on the endpoint answers exactly `text`, whatever its shape.
    void Fix(std::string text);
    void UseRealTime();

private:
    mutable std::mutex mutex_; // the server's threads read while the game's thread sets
    std::optional<std::string> fixed_;
};

} // namespace server

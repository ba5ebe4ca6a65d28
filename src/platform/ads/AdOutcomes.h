// The outcomes the next adverts will have. The headless backend's ad network takes them from
// here, in order, as a script queued them; the desktop network decides by itself. `Play` shows
// the desktop's full-screen video, which the script then watches and closes as a player would.
#pragma once

#include <deque>
#include <optional>
#include <string>

namespace engine {
class Engine;
}

namespace ads {

struct AdOutcome {
    enum class Kind { Fill, Error, CloseEarly, Reward, Play };
    Kind kind = Kind::Reward;
    std::string message; // the error text, for Error
};

class AdOutcomes {
public:
    explicit AdOutcomes(engine::Engine&) {}
    void Push(AdOutcome outcome) { queue_.push_back(std::move(outcome)); }
    std::optional<AdOutcome> Next() {
        if (queue_.empty()) return std::nullopt;
        AdOutcome o = std::move(queue_.front());
        queue_.pop_front();
        return o;
    }
    const AdOutcome* Peek() const { return queue_.empty() ? nullptr : &queue_.front(); }
    size_t pending() const { return queue_.size(); }

private:
    std::deque<AdOutcome> queue_;
};

} // namespace ads

// A token bucket per client address: a steady rate with room for a short burst.
#pragma once

#include <chrono>
#include <list>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

namespace server {

class RateLimiter {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr size_t kDefaultTrackedAddresses = 4096;

    // A rate of zero turns the limit off. Throws std::invalid_argument for a negative or
    // non-finite rate or a burst below one: a typo must not silently mean "no limit".
    RateLimiter(double requestsPerSecond, double burstRequests,
                size_t maxTrackedAddresses = kDefaultTrackedAddresses);

    // Nothing when the request may go ahead; otherwise how long the client should wait.
    std::optional<std::chrono::seconds> CheckRequest(const std::string& address,
                                                     Clock::time_point now);

private:
    struct Bucket {
        double tokens;
        Clock::time_point refilledAt;
        std::list<std::string>::iterator recency;
    };

    double Refilled(const Bucket& bucket, Clock::time_point now) const;

    double requestsPerSecond_;
    double burstRequests_;
    size_t maxTrackedAddresses_;
    std::mutex mutex_;
    std::unordered_map<std::string, Bucket> buckets_;
    // Addresses from the least to the most recently seen. Many addresses must not grow the
    // table without end: the one unseen the longest makes room, and the busy ones stay known.
    std::list<std::string> recency_;
};

} // namespace server

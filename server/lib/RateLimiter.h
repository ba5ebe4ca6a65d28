// A token bucket per client address: a steady rate with room for a short burst.
#pragma once

#include <chrono>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

namespace server {

class RateLimiter {
public:
    using Clock = std::chrono::steady_clock;

    // A rate of zero or less turns the limit off.
    RateLimiter(double requestsPerSecond, double burstRequests);

    // Nothing when the request may go ahead; otherwise how long the client should wait.
    std::optional<std::chrono::seconds> CheckRequest(const std::string& address,
                                                     Clock::time_point now);

private:
    struct Bucket {
        double tokens;
        Clock::time_point refilledAt;
    };

    // Many addresses must not grow the table without end; full buckets carry no information.
    static constexpr size_t kMaxTrackedAddresses = 4096;
    void ForgetIdleAddresses(Clock::time_point now);
    double Refilled(const Bucket& bucket, Clock::time_point now) const;

    double requestsPerSecond_;
    double burstRequests_;
    std::mutex mutex_;
    std::unordered_map<std::string, Bucket> buckets_;
};

} // namespace server

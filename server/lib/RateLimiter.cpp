// Token buckets per address.
#include "RateLimiter.h"

#include <algorithm>
#include <cmath>

namespace server {

RateLimiter::RateLimiter(double requestsPerSecond, double burstRequests)
    : requestsPerSecond_(requestsPerSecond), burstRequests_(std::max(1.0, burstRequests)) {}

double RateLimiter::Refilled(const Bucket& bucket, Clock::time_point now) const {
    double elapsedSeconds = std::chrono::duration<double>(now - bucket.refilledAt).count();
    return std::min(burstRequests_, bucket.tokens + elapsedSeconds * requestsPerSecond_);
}

std::optional<std::chrono::seconds> RateLimiter::CheckRequest(const std::string& address,
                                                              Clock::time_point now) {
    if (requestsPerSecond_ <= 0) return std::nullopt;
    std::lock_guard lock(mutex_);
    if (buckets_.size() >= kMaxTrackedAddresses) ForgetIdleAddresses(now);
    auto [it, added] = buckets_.try_emplace(address, Bucket{burstRequests_, now});
    Bucket& bucket = it->second;
    bucket.tokens = Refilled(bucket, now);
    bucket.refilledAt = now;
    if (bucket.tokens >= 1) {
        bucket.tokens -= 1;
        return std::nullopt;
    }
    double waitSeconds = (1 - bucket.tokens) / requestsPerSecond_;
    return std::chrono::seconds(std::max<int64_t>(1, static_cast<int64_t>(std::ceil(waitSeconds))));
}

void RateLimiter::ForgetIdleAddresses(Clock::time_point now) {
    std::erase_if(buckets_,
                  [&](const auto& entry) { return Refilled(entry.second, now) >= burstRequests_; });
    // Still full means a flood from many addresses; starting over is fairer than refusing all.
    if (buckets_.size() >= kMaxTrackedAddresses) buckets_.clear();
}

} // namespace server

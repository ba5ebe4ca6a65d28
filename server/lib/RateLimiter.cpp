// Token buckets per address, the least recently seen forgotten first.
#include "RateLimiter.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace server {

// Each request looks up or creates its address's bucket, moves it to the recent end of the list,
// refills it for the time passed, then takes one token or returns a wait. The map and the list
// hold the same addresses and change together under the mutex.
RateLimiter::RateLimiter(double requestsPerSecond, double burstRequests, size_t maxTrackedAddresses)
    : requestsPerSecond_(requestsPerSecond), burstRequests_(burstRequests),
      maxTrackedAddresses_(std::max<size_t>(1, maxTrackedAddresses)) {
    if (!std::isfinite(requestsPerSecond) || requestsPerSecond < 0)
        throw std::invalid_argument(
            "the rate limit must be a number of requests a second, 0 or more");
    if (!std::isfinite(burstRequests) || burstRequests < 1)
        throw std::invalid_argument("the burst must be a number of requests, 1 or more");
}

double RateLimiter::Refilled(const Bucket& bucket, Clock::time_point now) const {
    double elapsedSeconds = std::chrono::duration<double>(now - bucket.refilledAt).count();
    return std::min(burstRequests_, bucket.tokens + elapsedSeconds * requestsPerSecond_);
}

std::optional<std::chrono::seconds> RateLimiter::CheckRequest(const std::string& address,
                                                              Clock::time_point now) {
    // Leaving here also keeps the division by the rate below from meeting zero.
    if (requestsPerSecond_ == 0) return std::nullopt;
    std::lock_guard lock(mutex_);
    auto it = buckets_.find(address);
    if (it == buckets_.end()) {
        if (buckets_.size() >= maxTrackedAddresses_) {
            // Erase from the map first: the key is read from the list node that the next line
            // destroys.
            buckets_.erase(recency_.front());
            recency_.pop_front();
        }
        recency_.push_back(address);
        it =
            buckets_.emplace(address, Bucket{burstRequests_, now, std::prev(recency_.end())}).first;
    } else {
        // Splicing relinks the node without invalidating the iterator stored in the bucket.
        recency_.splice(recency_.end(), recency_, it->second.recency);
    }
    Bucket& bucket = it->second;
    bucket.tokens = Refilled(bucket, now);
    bucket.refilledAt = now;
    if (bucket.tokens >= 1) {
        bucket.tokens -= 1;
        return std::nullopt;
    }
    // At 0.5 requests a second with 0.25 tokens left, 0.75 / 0.5 = 1.5, rounded up to 2 seconds.
    double waitSeconds = (1 - bucket.tokens) / requestsPerSecond_;
    return std::chrono::seconds(std::max<int64_t>(1, static_cast<int64_t>(std::ceil(waitSeconds))));
}

} // namespace server

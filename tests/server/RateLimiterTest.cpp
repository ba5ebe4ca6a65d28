// The per-address token bucket, on a clock the test moves by hand.
#include "server/lib/RateLimiter.h"

#include <gtest/gtest.h>

namespace {

using server::RateLimiter;
using namespace std::chrono_literals;

TEST(RateLimiter, AllowsABurstThenTheSteadyRate) {
    RateLimiter limiter(2, 4); // two a second, bursts of four
    auto start = RateLimiter::Clock::time_point() + 1h;
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(limiter.CheckRequest("a", start)) << i;
    EXPECT_EQ(limiter.CheckRequest("a", start), 1s);
    // Another address has its own bucket.
    EXPECT_FALSE(limiter.CheckRequest("b", start));
    // Half a second buys one request back, and no more.
    EXPECT_FALSE(limiter.CheckRequest("a", start + 500ms));
    EXPECT_TRUE(limiter.CheckRequest("a", start + 500ms));
    // A long pause refills only up to the burst.
    auto later = start + 1h;
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(limiter.CheckRequest("a", later)) << i;
    EXPECT_TRUE(limiter.CheckRequest("a", later));
}

TEST(RateLimiter, RetryAfterCoversTheWaitForTheNextToken) {
    RateLimiter limiter(0.1, 1); // one request every ten seconds
    auto start = RateLimiter::Clock::time_point() + 1h;
    EXPECT_FALSE(limiter.CheckRequest("a", start));
    EXPECT_EQ(limiter.CheckRequest("a", start), 10s);
    EXPECT_EQ(limiter.CheckRequest("a", start + 7500ms), 3s);
    EXPECT_FALSE(limiter.CheckRequest("a", start + 10s));
}

TEST(RateLimiter, ZeroRateMeansNoLimit) {
    RateLimiter limiter(0, 1);
    auto now = RateLimiter::Clock::time_point() + 1h;
    for (int i = 0; i < 1000; ++i)
        ASSERT_FALSE(limiter.CheckRequest("a", now));
}

} // namespace

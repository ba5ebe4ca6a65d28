// The per-address token bucket, on a clock the test moves by hand.
#include "server/lib/RateLimiter.h"

#include <gtest/gtest.h>
#include <limits>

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

TEST(RateLimiter, ManyNewAddressesEvictTheLeastRecentlySeenNotTheBusyOnes) {
    RateLimiter limiter(0.001, 2, 100); // no token comes back during the test
    auto now = RateLimiter::Clock::time_point() + 1h;
    ASSERT_FALSE(limiter.CheckRequest("flooder", now));
    ASSERT_FALSE(limiter.CheckRequest("flooder", now));
    ASSERT_TRUE(limiter.CheckRequest("flooder", now));
    ASSERT_FALSE(limiter.CheckRequest("quiet", now));
    ASSERT_FALSE(limiter.CheckRequest("quiet", now));
    // Far more new addresses than the table holds; the flooder keeps knocking meanwhile.
    for (int i = 0; i < 1000; ++i) {
        ASSERT_FALSE(limiter.CheckRequest("visitor" + std::to_string(i), now)) << i;
        if (i % 50 == 0) {
            EXPECT_TRUE(limiter.CheckRequest("flooder", now)) << i;
        }
    }
    EXPECT_TRUE(limiter.CheckRequest("flooder", now)) << "still limited, never forgotten";
    // The quiet address was not seen for long: it was forgotten and starts afresh.
    EXPECT_FALSE(limiter.CheckRequest("quiet", now));
}

TEST(RateLimiter, RefusesSettingsThatWouldQuietlyTurnItOff) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double rate;
        double burst;
    };
    for (Case c :
         {Case{nan, 40}, Case{-1, 40}, Case{inf, 40}, Case{20, nan}, Case{20, 0}, Case{20, -inf}})
        EXPECT_THROW(RateLimiter(c.rate, c.burst), std::invalid_argument)
            << c.rate << " " << c.burst;
    EXPECT_NO_THROW(RateLimiter(0, 1));
}

TEST(RateLimiter, ZeroRateMeansNoLimit) {
    RateLimiter limiter(0, 1);
    auto now = RateLimiter::Clock::time_point() + 1h;
    for (int i = 0; i < 1000; ++i)
        ASSERT_FALSE(limiter.CheckRequest("a", now));
}

} // namespace

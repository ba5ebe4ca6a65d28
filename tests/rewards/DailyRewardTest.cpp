// The daily reward against a real server whose clock the test sets: claiming, the period on
// the server's clock, days passing, a server date going back, and the countdown's end.
#include "rewards/RewardsFixture.h"

#include "foundation/ProfileKeys.h"

namespace rewards_test {

namespace keys = kestrion::keys;
using kestrion::DailyReward;

constexpr char kGetReward[] = "ﻩﺰﯾﺎﺟ ﺖﻓﺎﯾﺭﺩ";
constexpr char kChecking[] = "ﻥﺎﻣﺯ ﯽﺳﺭﺮﺑ";

// The clock is set before the managers are built, and the first frame starts the scene's check.
// The answer arrives some frames later, so tests wait on a log line or a condition before they
// look at the result.
class DailyRewardTest : public RewardsFixture {
protected:
    bool Enabled(DailyReward& reward) { return reward.timerButton->enabled(); }
    // Waits for the scene start's own check to finish.
    void StartAndCheck() {
        engine.Frames(1);
        ASSERT_TRUE(RunUntilLogged("==> Time check complete!"));
    }
};

// With no claim stored, the reward opens without asking the server. The press pays at once and
// stores "Standby" in place of a time. Only a server answer replaces that marker, so offline it
// stays.
TEST_F(DailyRewardTest, FirstStartOfflinePaysAndWaitsForTheServer) {
    MakeTimeManager(kOffline);
    DailyReward& reward = MakeDailyReward(24, 100);
    engine.Frames(1);
    EXPECT_TRUE(Enabled(reward));
    EXPECT_EQ(reward.EventLabel->text, kGetReward);

    ASSERT_TRUE(reward.timerButton->Press());
    EXPECT_EQ(prefs().GetInt(keys::Coin), 100);
    EXPECT_EQ(prefs().GetString(keys::_timer), "Standby");
    EXPECT_FALSE(Enabled(reward)) << "the check disables the button at once";

    ASSERT_TRUE(RunUntilLogged("==> No server time yet: the reward stays closed"));
    EXPECT_FALSE(reward._timerIsReady) << "no countdown without a server answer";
    EXPECT_EQ(reward.EventLabel->text, kChecking);
    EXPECT_EQ(prefs().GetString(keys::_timer), "Standby");
    EXPECT_EQ(kestrion::TimeManager::sharedInstance->EventText->text, kestrion::kCheckInternet);
    // A press on the disabled button returns false and pays nothing, so the coins stay at 100.
    EXPECT_FALSE(reward.timerButton->Press());
    EXPECT_EQ(prefs().GetInt(keys::Coin), 100);
}

// One stored claim, the server's answer to it and the expected outcome.
struct StoredClaim {
    const char* claimedAt;
    // The date as one number, year * 10000 + month * 100 + day: 20261225 is 2026-12-25, so a later
    // day is a larger number.
    int claimedOn;
    const char* server;
    int periodHours;
    // Expected of both the button and _timerComplete once the check is done.
    bool opens;
    const char* log;
};

// The fixture is already a gtest Test, so the parameter comes through WithParamInterface;
// TestWithParam would bring in a second Test base.
class StoredClaimTest : public DailyRewardTest,
                        public ::testing::WithParamInterface<StoredClaim> {};

TEST_P(StoredClaimTest, TheServerDecides) {
    const StoredClaim& c = GetParam();
    // Stored before the reward is made, so that its first frame finds a claim and does not open as
    // on a first start.
    prefs().SetString(keys::_timer, c.claimedAt);
    prefs().SetInt(keys::_date, c.claimedOn);
    clock->Fix(c.server);
    MakeTimeManager(base());
    DailyReward& reward = MakeDailyReward(c.periodHours);
    engine.Frames(1);
    EXPECT_FALSE(Enabled(reward)) << "closed until the server answers";
    ASSERT_TRUE(RunUntilLogged("==> Time check complete!"));
    EXPECT_TRUE(Logged(c.log));
    EXPECT_EQ(Enabled(reward), c.opens);
    EXPECT_EQ(reward._timerComplete, c.opens);
}

// The first case opens after 13 of its 24 hours because the date moved on. On the same day the
// period decides: 08:00 to 13:30 is 5.5 of 10 hours, closed; 08:00 to 19:00 is 11, open. Both log
// the same line, so the button has to be checked too.
INSTANTIATE_TEST_SUITE_P(
    Claims, StoredClaimTest,
    ::testing::Values(
        // A later server day opens the reward whatever the time of day.
        StoredClaim{"20:00:00", 20261224, "2026-12-25/09:00:00", 24, true, "Day has passed"},
        StoredClaim{"08:00:00", 20261225, "2026-12-25/13:30:00", 10, false,
                    "Same Day - configuring now"},
        StoredClaim{"08:00:00", 20261225, "2026-12-25/19:00:00", 10, true,
                    "Same Day - configuring now"},
        // The server's date went back: closed until it catches up.
        StoredClaim{"08:00:00", 20261226, "2026-12-25/13:30:00", 10, false, "error with date"}));

TEST_F(DailyRewardTest, TheSameDayResumesWhereThePeriodLeftOff) {
    prefs().SetString(keys::_timer, "08:00:00");
    prefs().SetInt(keys::_date, 20261225);
    clock->Fix("2026-12-25/13:30:00");
    MakeTimeManager(base());
    DailyReward& reward = MakeDailyReward(10);
    StartAndCheck();
    // In seconds: 08:00 plus 10 hours is 18:00, which is 4.5 hours after 13:30. The bar shows the
    // share still left, 4.5 / 10.
    EXPECT_DOUBLE_EQ(reward._remainingTime, 4.5 * 3600);
    EXPECT_NEAR(reward._progress->fillAmount(), 0.45f, 1e-6);
    ASSERT_TRUE(reward._timerIsReady);
    engine.Frames(1);
    EXPECT_EQ(reward.timerLabel->text, "04:29:59") << "one frame into 04:30:00";
    EXPECT_TRUE(reward.timerLabel->gameObject().activeSelf());
    EXPECT_FALSE(reward.EventLabel->gameObject().activeSelf());
}

// Fifteen hours lie between the two times of day, far more than the one-hour period, so only the
// date comparison keeps this closed.
TEST_F(DailyRewardTest, AStoredDateAheadOfTheServerKeepsTheRewardClosed) {
    prefs().SetString(keys::_timer, "08:00:00");
    prefs().SetInt(keys::_date, 20261226);
    clock->Fix("2026-12-25/23:00:00");
    MakeTimeManager(base());
    DailyReward& reward = MakeDailyReward(1);
    StartAndCheck();
    EXPECT_FALSE(reward._timerIsReady);
    EXPECT_EQ(reward.EventLabel->text, kChecking);
    EXPECT_FALSE(reward.timerButton->Press());
}

TEST_F(DailyRewardTest, AClaimStartsAFullPeriodFromTheServersClock) {
    clock->Fix("2026-12-25/08:00:00");
    MakeTimeManager(base());
    DailyReward& reward = MakeDailyReward(10, 80);
    engine.Frames(1);
    ASSERT_TRUE(reward.timerButton->Press());
    ASSERT_TRUE(RunUntilLogged("==> Time check complete!"));
    EXPECT_EQ(prefs().GetInt(keys::Coin), 80);
    EXPECT_EQ(prefs().GetString(keys::_timer), "08:00:00");
    EXPECT_EQ(prefs().GetInt(keys::_date), 20261225);
    EXPECT_TRUE(reward._timerIsReady);
    // Milliseconds, unlike _remainingTime. The exact match holds only until the next frame takes
    // its time off.
    EXPECT_DOUBLE_EQ(reward.tcounter, 10 * 3600 * 1000.0);
}

TEST_F(DailyRewardTest, TheCountdownsEndAsksTheServerBeforeOpening) {
    prefs().SetString(keys::_timer, "08:00:00");
    prefs().SetInt(keys::_date, 20261225);
    clock->Fix("2026-12-25/08:59:58"); // two seconds of a one-hour period left
    MakeTimeManager(base());
    DailyReward& reward = MakeDailyReward(1);
    StartAndCheck();
    ASSERT_TRUE(reward._timerIsReady);

    // The frame clock runs out first; the server still says two seconds are left.
    engine.Frames(150);
    EXPECT_TRUE(Logged("==> Validating time to make sure no speed hack!"));
    EXPECT_FALSE(Enabled(reward));
    // The answer restarts the countdown and clears _timerComplete; it comes in later, hence the
    // wait.
    ASSERT_TRUE(RunUntil([&] { return !reward._timerComplete; }));
    EXPECT_FALSE(Enabled(reward)) << "the server's clock restarted the countdown";

    // One second past the period. The clock moves before the restarted countdown runs out, so the
    // next question to the server gets this time.
    clock->Fix("2026-12-25/09:00:01");
    engine.Frames(150);
    ASSERT_TRUE(RunUntil([&] { return Enabled(reward); }));
    EXPECT_EQ(reward.EventLabel->text, kGetReward);
}

TEST_F(DailyRewardTest, AMalformedAnswerKeepsTheLastGoodTime) {
    clock->Fix("2026-12-25/08:00:00");
    kestrion::TimeManager& manager = MakeTimeManager(base());
    engine.Frames(1);
    // A good answer must be in first, or there would be no last time to keep.
    ASSERT_TRUE(RunUntil([&] { return manager.hasServerTime(); }));
    for (const char* answer :
         {"garbage", "2026-12/08:00:00", "2026-12-25/8:00", "1-2-99999999999/10:00:00"}) {
        clock->Fix(answer);
        // Emptied so that the text can only come from this answer; the previous round's message
        // would end the wait at once.
        manager.EventText->text.clear();
        manager.StartCoroutine(manager.getTime());
        ASSERT_TRUE(RunUntil([&] { return !manager.EventText->text.empty(); })) << answer;
        EXPECT_EQ(manager.EventText->text, kestrion::kCheckInternet) << answer;
        EXPECT_EQ(manager._currentDate, "2026-12-25") << answer;
        EXPECT_EQ(manager._currentTime, "08:00:00") << answer;
    }
}

TEST(DailyRewardText, ShowsHoursMinutesAndSecondsWithoutDays) {
    // Whole days are dropped: 25 hours shows as one. Part seconds are cut, not rounded, and a
    // countdown that overshoots below zero shows as zero.
    EXPECT_EQ(DailyReward::GetRemainingTime(25 * 3600 * 1000.0), "01:00:00");
    EXPECT_EQ(DailyReward::GetRemainingTime(16200000), "04:30:00");
    EXPECT_EQ(DailyReward::GetRemainingTime(999), "00:00:00");
    EXPECT_EQ(DailyReward::GetRemainingTime(-16), "00:00:00");
}

} // namespace rewards_test

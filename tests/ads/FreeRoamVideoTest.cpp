// Free roam's refuel video: a video watched to its end refills an empty tank even with an
// empty wallet; one closed early refills nothing.
#include "AdTestSupport.h"
#include "freeroam/FreeRoamFixture.h"

#include "flow/TapselVideo_FreeRoamMode.h"
#include "foundation/RewardedVideoFlow.h"

#include <gtest/gtest.h>

using namespace kestrion;
using Kind = ads::AdOutcome::Kind;
using freeroam_test::FreeRoam;

namespace {

const char* kVideoButton = "/FreeRoamCanvas/EmptyFuelPanel/Panel/VideoButton";

TEST(FreeRoamVideo, AWatchedVideoRefillsAnEmptyTankWithAnEmptyWallet) {
    // An empty tank and an empty wallet together mean the refill can come only from the video, not
    // from coins.
    FreeRoam roam([](prefs::PrefStore& p) {
        p.SetFloat(keys::Fuel_Value(0), 0);
        p.SetInt(keys::Coin, 0);
    });
    auto& video = roam.Get<TapselVideo_FreeRoamMode>();
    ASSERT_TRUE(roam.EmptyTankShown());
    // Both answers are queued before the press, in the order the flow asks for them: first the
    // request is filled, then the shown video is rewarded.
    ads_test::Next(*roam, Kind::Fill);
    ads_test::Next(*roam, Kind::Reward);
    ASSERT_TRUE(roam.Press(kVideoButton));
    EXPECT_TRUE(video.loading->activeSelf());
    // The loading panel is still up straight after the press, because the answers arrive over the
    // next frames.
    roam.Frames(2);
    EXPECT_FALSE(video.loading->activeSelf());
    EXPECT_TRUE(roam.manager->IsFullFuel);
    EXPECT_TRUE(video.FuelFullSound->isPlaying());
    EXPECT_EQ(video.state->text, kRewardReceived); // the close after the reward leaves it
    // The full-fuel flag is already set two frames in, while the stored amount is read only after
    // the refill has run.
    ASSERT_TRUE(roam.RunUntilRefilled(1.0 / 60));
    EXPECT_GE(roam.StoredFuel(), 98.f);
    EXPECT_EQ(roam.Prefs().GetInt(keys::Coin), 0);
    EXPECT_TRUE(roam.Car().engineRunning());
    // The text and the zone ID join without a space, and Logged compares whole lines.
    EXPECT_TRUE(ads_test::Logged(*roam, "on response" + video.FuelFull_ZONE_ID));
}

TEST(FreeRoamVideo, AVideoClosedEarlyRefillsNothing) {
    FreeRoam roam([](prefs::PrefStore& p) { p.SetFloat(keys::Fuel_Value(0), 0); });
    auto& video = roam.Get<TapselVideo_FreeRoamMode>();
    ads_test::Next(*roam, Kind::Fill);
    ads_test::Next(*roam, Kind::CloseEarly);
    ASSERT_TRUE(roam.Press(kVideoButton));
    roam.Frames(2);
    EXPECT_FALSE(roam.manager->IsFullFuel);
    EXPECT_TRUE(roam.EmptyTankShown());
    EXPECT_TRUE(video.state->gameObject().activeSelf());
    EXPECT_EQ(video.state->text, kWatchTheWholeVideo);
    // A tenth of a second more than the notice's timer.
    roam.RunGameSeconds(2.1);
    EXPECT_FALSE(video.state->gameObject().activeSelf()); // 2 s of game time
}

} // namespace

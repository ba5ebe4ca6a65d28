// What the car sets off on the track: checkpoints in any order and never twice, coins that
// pay and come back, obstacles that vibrate only when the player wants it, billboards that
// show one of their posters, and nothing at all for a body that is not the player's car.
#include "LevelRunFixture.h"

#include "flow/BillBoard_Ads.h"
#include "flow/CoinRiward.h"
#include "flow/ObjectVivrate.h"
#include "platform/android/Vibrator.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"

#include <gtest/gtest.h>

using namespace kestrion;
using levelrun_test::LevelRun;

namespace {

TEST(TrackTriggers, CheckpointsPassInAnyOrderAndNeverTwice) {
    LevelRun run(20); // five checkpoints on the second map's off-road layouts
    auto& level = *run.level;
    ASSERT_EQ(level.OffRoadCheckPointImage.size(), 5u);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(run.Pref(keys::Checkpoint(i)), 0) << i;
    // Gate 3 goes before gate 1 on purpose, so the checks below fail if the code expects gates in
    // index order.
    engine::GameObject& third = run.Checkpoint(3);
    engine::GameObject& second = run.Checkpoint(1);
    // Enter gives back an empty string when the car sets the trigger off and some other text when
    // it cannot. The passes are asserted because every value below depends on them.
    ASSERT_EQ(run.Enter(third), "");
    ASSERT_EQ(run.Enter(second), "");
    // A gate's stored value is 0 while it is open and 2 once it is passed.
    EXPECT_EQ(run.Pref(keys::Checkpoint(3)), 2);
    EXPECT_EQ(run.Pref(keys::Checkpoint(1)), 2);
    EXPECT_EQ(run.Pref(keys::Checkpoint(0)), 0);
    // The last checkpoint follows the order of passing, not the index: after 3 and then 1 it is
    // gate 1.
    EXPECT_EQ(level.lastCheckPoint.get(), &second);
    EXPECT_FALSE(third.activeSelf()); // it has left the track
    EXPECT_NE(run.Enter(third), "");  // and cannot be passed again
    const engine::Color open = level.ChackPointColor[0], passed = level.ChackPointColor[1];
    // Image i belongs to gate i, so passing 1 and 3 gives open, passed, open, passed, open.
    const std::vector<engine::Color> shown = {open, passed, open, passed, open};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(level.OffRoadCheckPointImage[i]->color, shown[i]) << i;
}

TEST(TrackTriggers, ACoinPaysOneAndComesBackAfterFiveMinutes) {
    // Starting from 7 coins shows that the pickup adds to the stored sum: 7 + 1 = 8.
    LevelRun run(1, [](prefs::PrefStore& p) { p.SetInt(keys::Coin, 7); });
    engine::GameObject& coin = run.Layout().transform().Find("Coins")->GetChild(1)->gameObject();
    auto& pickup = *coin.GetComponent<CoinRiward>();
    EXPECT_EQ(pickup.CoinRiwardValue, 1);
    EXPECT_EQ(pickup.EnableTime, 300.f);
    ASSERT_EQ(run.Enter(coin), "");
    EXPECT_EQ(run.Pref(keys::Coin), 8);
    EXPECT_EQ(run.Pref(keys::NewCollected), 1);
    EXPECT_TRUE(pickup.RiwardSound->isPlaying());
    auto* renderer = coin.GetComponent<engine::MeshRenderer>();
    auto* collider = coin.GetComponent<engine::BoxCollider>();
    EXPECT_FALSE(renderer->enabled());
    EXPECT_NE(run.Enter(coin), ""); // gone: nothing to take twice
    // A kinematic body is not moved by forces, so the car does not drift about during the long
    // wait.
    run.CarBody().SetKinematic(true);
    // 299 seconds stop just short of the 300 of EnableTime; the 1.5 that follow bring the total to
    // 300.5, just past it.
    run.RunGameSeconds(299, 1.0 / 3);
    EXPECT_FALSE(collider->enabled());
    run.RunGameSeconds(1.5, 1.0 / 3);
    EXPECT_TRUE(renderer->enabled());
    EXPECT_TRUE(collider->enabled());
    EXPECT_EQ(run.Pref(keys::Coin), 8);
}

TEST(TrackTriggers, ObstaclesVibrateOnlyWithTheSettingOn) {
    for (int setting : {0, 1}) {
        SCOPED_TRACE(setting);
        // The setting is stored before the level is built, and each value gets a level of its own,
        // so no count carries over from the first pass.
        LevelRun run(14, [&](prefs::PrefStore& p) { p.SetInt(keys::Vibratee, setting); });
        auto obstacles = run.Layout().GetComponentsInChildren<ObjectVivrate>();
        ASSERT_GE(obstacles.size(), 2u);
        auto& vibrator = run->Service<android::Vibrator>();
        for (ObjectVivrate* obstacle : obstacles)
            ASSERT_EQ(headless::Collide(*run, obstacle->gameObject()), "");
        // With the setting on, each obstacle adds one vibration of 100 ms, so two obstacles give a
        // count of 2 and 200 ms in total. With it off both stay 0.
        EXPECT_EQ(vibrator.count(), setting ? static_cast<int>(obstacles.size()) : 0);
        EXPECT_EQ(vibrator.totalMilliseconds(), setting ? 100 * vibrator.count() : 0);
    }
}

TEST(TrackTriggers, OnlyThePlayersColliderSetsThemOff) {
    LevelRun run(0);
    engine::Collider* player = nullptr;
    for (auto* c : run.level->CurrentCar->GetComponentsInChildren<engine::Collider>())
        if (c->tag() == "Player") player = c;
    ASSERT_NE(player, nullptr);
    // A loose prop with the same collider, tagged otherwise.
    player->gameObject().tag = "Untagged";
    engine::GameObject& checkpoint = run.Checkpoint(0);
    // The handlers are called directly, without the physics or Enter in between, so the handlers
    // themselves have to turn the body away by its tag.
    for (auto& c : checkpoint.components())
        c->OnTriggerEnter(*player);
    for (auto& c : run.Finish().components())
        c->OnTriggerEnter(*player);
    EXPECT_TRUE(checkpoint.activeSelf());
    EXPECT_EQ(run.Pref(keys::Checkpoint(0)), 0);
    EXPECT_FALSE(run.level->Win_Screen->activeSelf());
    EXPECT_FALSE(run.level->Lose_Screen->activeSelf());
}

TEST(TrackTriggers, BillboardsShowOneOfTheirPosters) {
    LevelRun run(30);
    auto boards = run.Layout().GetComponentsInChildren<BillBoard_Ads>();
    ASSERT_FALSE(boards.empty());
    for (BillBoard_Ads* board : boards) {
        auto* shown = board->gameObject().GetComponent<engine::MeshRenderer>()->material();
        bool fromList = false;
        // Pointers are compared, so the board must show the very material held in its list; a copy
        // that looks the same would not count. Which poster was picked does not matter.
        for (auto& poster : board->Ads)
            fromList |= poster.get() == shown;
        EXPECT_TRUE(fromList);
    }
}

} // namespace

// Every level can be won: the driving bot, with the stock car 0 on the real physics and the
// real map scene, starts each level from the level map's start button, passes every
// checkpoint and crosses the finish within the level's last limit. One line per level shows
// its time against the three limits. One case per level, so ctest runs them side by side.
#include "flow/GamePlayMAnager.h"
#include "flow/GameSceneFixture.h"
#include "flow/LevelManager.h"
#include "foundation/ProfileKeys.h"
#include "platform/engine/GameObject.h"
#include "platform/prefs/PrefStore.h"
#include "platform/vehicle/DrivingBot.h"
#include "scenes/tracks/TrackRoute.h"

#include <gtest/gtest.h>

#include <cstdio>

using namespace kestrion;
using testing_support::GameSceneEngine;

namespace {

class LevelContent : public testing::TestWithParam<int> {};

TEST_P(LevelContent, TheBotWinsWithinTheLastLimit) {
    const int id = GetParam();
    GameSceneEngine e;
    e->prefs().SetInt(keys::Locklevel(id), 1);
    e.Open(1);
    auto& levels = e.Get<LevelManager>();
    ASSERT_TRUE(levels.levels[id]->Press());
    auto* start = e->Find("/MenuCanvas/LevelMap/LevelDetail/StartButton");
    ASSERT_TRUE(start && start->GetComponent<engine::Button>()->Press());
    const int map = id > 17 ? 3 : 2;
    ASSERT_TRUE(e.RunUntilScene(map));
    e.Frames(1);

    auto& level = e.Get<GamePlayMAnager>();
    ASSERT_EQ(level.levelID, id);
    auto* route = level.Levels[level.levelIDTemp]->GetComponent<scenes::TrackRoute>();
    ASSERT_TRUE(route && level.CurrentCar);
    auto& bot = level.CurrentCar->AddComponent<vehicle::DrivingBot>();
    bot.waypoints = route->waypoints;

    const int t1 = level.LimitSeconds(1), t2 = level.LimitSeconds(2), t3 = level.LimitSeconds(3);
    const double giveUp = e->time().time + t3 + 30;
    while (!level.Win_Screen->activeSelf() && !level.Lose_Screen->activeSelf() &&
           e->time().time < giveUp)
        e.Frames(1, 1.0 / 50);

    const auto& checkpoints =
        level.IsOffRoad ? level.OffRoadCheckPointImage : level.RallyCheckPointImage;
    int passed = 0;
    for (size_t i = 0; i < checkpoints.size(); ++i)
        passed += e->prefs().GetInt(keys::Checkpoint(static_cast<int>(i))) == 2;
    std::printf("level %2d  %s  %5.1f m  time %6.2f s  t1 %3d  t2 %3d  t3 %3d  checkpoints %d/%zu  "
                "resets %d\n",
                id, route->rally ? "rally  " : "offroad", route->lengthMetres, level.time, t1, t2,
                t3, passed, checkpoints.size(), bot.resets());
    EXPECT_TRUE(level.Win_Screen->activeSelf()) << "the bot did not win level " << id;
    EXPECT_EQ(passed, static_cast<int>(checkpoints.size()));
    EXPECT_LE(level.time, static_cast<float>(t3));
    EXPECT_LT(static_cast<float>(t1), level.time) << "three stars should take better driving";
}

INSTANTIATE_TEST_SUITE_P(AllLevels, LevelContent, testing::Range(0, 36),
                         [](const testing::TestParamInfo<int>& info) {
                             char name[16];
                             std::snprintf(name, sizeof name, "Level%02d", info.param);
                             return std::string(name);
                         });

} // namespace

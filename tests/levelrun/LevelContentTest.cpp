// Every level can be won, and the limits fit the drivers: the driving bot on the real physics
// and the real map scene starts each level from the level map's start button and drives it.
// The plain profile with the stock car 0 must win within the last limit (and not reach three
// stars: that takes better driving); the fast profile on the racing line with car 0 must reach
// the first limit, and with the best car be at least 10 % quicker still. The plain driver leaves
// the car in two-wheel drive, as a new player does; the fast one switches four-wheel drive on,
// as a good player does for the mud. Driving straight across country from checkpoint to
// checkpoint must be slower than the road. One line per level shows the limits and the times;
// one case per level, so ctest runs them side by side. The limits as shipped grow with the
// level within each group, and each level's three are in order.
#include "flow/GamePlayMAnager.h"
#include "flow/GameSceneFixture.h"
#include "flow/LevelGroups.h"
#include "flow/LevelManager.h"
#include "foundation/ProfileKeys.h"
#include "platform/engine/GameObject.h"
#include "platform/prefs/PrefStore.h"
#include "platform/ui/Button.h"
#include "platform/vehicle/DrivingBot.h"
#include "scenes/cars/CarCatalog.h"
#include "scenes/tracks/TrackRoute.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <stdexcept>

using namespace kestrion;
using testing_support::GameSceneEngine;

namespace {

constexpr int kStockCar = 0;
constexpr int kBestCar = 14;       // the dearest
constexpr int kFourWheelDrive = 2; // the drive switch's stored value for four-wheel drive
// The fast profile's share of the tyres' grip: less on the humps of an off-road track, where
// the wheels spend part of each bend light.
constexpr float kFastOffRoadGripShare = 0.5f, kFastRallyGripShare = 0.6f;

enum class Line { Road, RacingLine, Straight };

struct Driver {
    int car = kStockCar;
    bool fast = false;
    Line line = Line::Road;
};

struct Result {
    bool won = false;
    float seconds = 0;
    int checkpoints = 0, of = 0, resets = 0;
    int t1 = 0, t2 = 0, t3 = 0;
    float lengthMetres = 0;
    bool rally = false;
    // The time, or the last limit plus a margin when the bot never got there.
    float Seconds() const { return won ? seconds : t3 + 30.f; }
};

// The layout's gates in order and the finish, and a little past it along the road.
std::vector<engine::Vector3> GateToGate(GamePlayMAnager& level, const scenes::TrackRoute& route) {
    std::vector<engine::Vector3> points;
    engine::Transform& layout = level.Levels[level.levelIDTemp]->transform();
    for (int i = 0;; ++i) {
        engine::Transform* gate = layout.Find("Checkpoint" + std::to_string(i));
        if (!gate) break;
        points.push_back(gate->position());
    }
    points.push_back(level.LevelFinishPoint[level.levelIDTemp]->position());
    points.push_back(route.waypoints.back());
    return points;
}

Result Drive(int id, Driver driver) {
    GameSceneEngine e;
    e->prefs().SetInt(keys::Locklevel(id), 1);
    e->prefs().SetInt(keys::CurrentCarSelected, driver.car);
    if (driver.fast) e->prefs().SetInt(keys::Defer, kFourWheelDrive);
    e.Open(1);
    auto& levels = e.Get<LevelManager>();
    if (!levels.levels[id]->Press()) throw std::runtime_error("the level button did not press");
    auto* start = e->Find("/MenuCanvas/LevelMap/LevelDetail/StartButton");
    if (!start || !start->GetComponent<engine::Button>()->Press())
        throw std::runtime_error("no start button");
    if (!e.RunUntilScene(id > 17 ? 3 : 2)) throw std::runtime_error("no map scene");
    e.Frames(1);

    auto& level = e.Get<GamePlayMAnager>();
    auto* route = level.Levels[level.levelIDTemp]->GetComponent<scenes::TrackRoute>();
    if (level.levelID != id || !route || !level.CurrentCar)
        throw std::runtime_error("the level did not start");
    auto& bot = level.CurrentCar->AddComponent<vehicle::DrivingBot>();
    switch (driver.line) {
    case Line::Road:
        bot.waypoints = route->waypoints;
        break;
    case Line::RacingLine:
        bot.waypoints = vehicle::DrivingBot::RacingLine(route->waypoints, route->halfWidth - 2.f);
        break;
    case Line::Straight:
        bot.waypoints = GateToGate(level, *route);
        break;
    }
    if (driver.fast) {
        bot.gripShare = route->rally ? kFastRallyGripShare : kFastOffRoadGripShare;
        bot.maxSpeedKmh = 250;
    }

    Result r;
    r.t1 = level.LimitSeconds(1), r.t2 = level.LimitSeconds(2), r.t3 = level.LimitSeconds(3);
    r.lengthMetres = route->lengthMetres;
    r.rally = route->rally;
    const double giveUp = e->time().time + r.t3 + 30;
    while (!level.Win_Screen->activeSelf() && !level.Lose_Screen->activeSelf() &&
           e->time().time < giveUp)
        e.Frames(1, 1.0 / 50);
    r.won = level.Win_Screen->activeSelf();
    r.seconds = level.time;
    const auto& images =
        level.IsOffRoad ? level.OffRoadCheckPointImage : level.RallyCheckPointImage;
    r.of = static_cast<int>(images.size());
    for (int i = 0; i < r.of; ++i)
        r.checkpoints += e->prefs().GetInt(keys::Checkpoint(i)) == 2;
    r.resets = bot.resets();
    return r;
}

// The time, or "none" for a bot that never finished, and the times it was put back on the road.
std::string Finish(const Result& r) {
    char text[32];
    if (r.won)
        std::snprintf(text, sizeof text, "%6.1f s (%d)", r.seconds, r.resets);
    else
        std::snprintf(text, sizeof text, "  none   (%d)", r.resets);
    return text;
}

std::string LevelName(const testing::TestParamInfo<int>& info) {
    char name[16];
    std::snprintf(name, sizeof name, "Level%02d", info.param);
    return name;
}

TEST(LevelLimits, GrowWithinEachGroupAndStayInOrder) {
    GameSceneEngine e;
    e.Open(1);
    const auto& levels = e.Get<LevelManager>();
    const std::vector<int>* limits[] = {&levels.Time_1nd, &levels.Time_2nd, &levels.Time_3nd};
    for (const auto* list : limits)
        ASSERT_EQ(list->size(), static_cast<size_t>(kLevelCount));
    for (int id = 0; id < kLevelCount; ++id) {
        SCOPED_TRACE(id);
        EXPECT_LE(levels.Time_1nd[id], levels.Time_2nd[id]);
        EXPECT_LE(levels.Time_2nd[id], levels.Time_3nd[id]);
        if (id == 0 || GroupOf(id)->firstId != GroupOf(id - 1)->firstId) continue;
        for (const auto* list : limits)
            EXPECT_GT((*list)[id], (*list)[id - 1]) << "a limit no longer than the level before";
    }
}

class LevelContent : public testing::TestWithParam<int> {};

TEST_P(LevelContent, LimitsFitThePlainAndTheFastDriver) {
    const int id = GetParam();
    const Result plain = Drive(id, {kStockCar, false, Line::Road});
    const Result fast = Drive(id, {kStockCar, true, Line::RacingLine});
    const Result best = Drive(id, {kBestCar, true, Line::RacingLine});
    std::printf("level %2d  %s %6.0f m  t1 %3d  t2 %3d  t3 %3d  fast car 0 %s  fast car %d %s  "
                "plain car 0 %s  checkpoints %d/%d\n",
                id, plain.rally ? "rally  " : "offroad", plain.lengthMetres, plain.t1, plain.t2,
                plain.t3, Finish(fast).c_str(), kBestCar, Finish(best).c_str(),
                Finish(plain).c_str(), plain.checkpoints, plain.of);
    EXPECT_TRUE(plain.won) << "the plain bot did not win level " << id;
    EXPECT_EQ(plain.checkpoints, plain.of);
    EXPECT_LE(plain.seconds, static_cast<float>(plain.t3));
    EXPECT_LT(static_cast<float>(plain.t1), plain.seconds) << "three stars take better driving";
    EXPECT_TRUE(fast.won && best.won);
    EXPECT_LE(fast.Seconds(), static_cast<float>(fast.t1)) << "three stars out of reach";
    EXPECT_LE(best.Seconds(), 0.9f * fast.Seconds()) << "the best car is hardly quicker";
}

INSTANTIATE_TEST_SUITE_P(AllLevels, LevelContent, testing::Range(0, 36), LevelName);

class CrossCountry : public testing::TestWithParam<int> {};

TEST_P(CrossCountry, IsSlowerThanTheRoad) {
    const int id = GetParam();
    const Result road = Drive(id, {kStockCar, false, Line::Road});
    const Result straight = Drive(id, {kStockCar, false, Line::Straight});
    std::printf("level %2d  %s  on the road %s  straight across country %s  checkpoints %d/%d\n",
                id, road.rally ? "rally  " : "offroad", Finish(road).c_str(),
                Finish(straight).c_str(), straight.checkpoints, straight.of);
    EXPECT_TRUE(road.won);
    EXPECT_GT(straight.Seconds(), road.Seconds());
}

INSTANTIATE_TEST_SUITE_P(AllLevels, CrossCountry, testing::Range(0, 36), LevelName);

} // namespace

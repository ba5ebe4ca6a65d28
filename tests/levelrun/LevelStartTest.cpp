// A level's start as the player meets it: the chosen layout alone, the car on its start point
// with the engine running and frozen through the countdown, the clock waiting for the start
// animation, the driving bot waiting the countdown out, and the buttons that need a checkpoint
// or a quiet horn.
#include "LevelRunFixture.h"

#include "platform/vehicle/CarController.h"
#include "platform/vehicle/DrivingBot.h"
#include "scenes/tracks/TrackRoute.h"

#include <algorithm>

#include <gtest/gtest.h>

using levelrun_test::LevelRun;

namespace {

int ActiveCount(const std::vector<engine::Ref<engine::GameObject>>& objects) {
    int n = 0;
    for (const auto& o : objects)
        n += o->activeSelf();
    return n;
}

int ActiveCount(const std::vector<engine::Ref<engine::Transform>>& points) {
    int n = 0;
    for (const auto& p : points)
        n += p->gameObject().activeSelf();
    return n;
}

TEST(LevelRunStart, SecondMapLevelsShowTheirLayoutAloneByKind) {
    struct Case {
        int id, layout;
        bool offRoad;
    };
    for (Case c : {Case{20, 2, true}, Case{33, 15, false}}) {
        SCOPED_TRACE(c.id);
        LevelRun run(c.id);
        auto& level = *run.level;
        EXPECT_EQ(run->scenes().GetActiveScene().buildIndex, 3);
        EXPECT_EQ(level.levelID, c.id);
        EXPECT_EQ(level.levelIDTemp, c.layout);
        EXPECT_EQ(level.IsOffRoad, c.offRoad);
        ASSERT_EQ(level.Levels.size(), 18u);
        EXPECT_TRUE(level.Levels[c.layout]->activeSelf());
        EXPECT_TRUE(level.LevelStartPoint[c.layout]->gameObject().activeSelf());
        EXPECT_TRUE(level.LevelFinishPoint[c.layout]->gameObject().activeSelf());
        EXPECT_EQ(ActiveCount(level.Levels), 1);
        EXPECT_EQ(ActiveCount(level.LevelStartPoint), 1);
        EXPECT_EQ(ActiveCount(level.LevelFinishPoint), 1);
        EXPECT_EQ(level.UIOffRoadCheckPoint->activeSelf(), c.offRoad);
        EXPECT_EQ(level.UIRallyCheckPoint->activeSelf(), !c.offRoad);
        EXPECT_EQ(run->FindWithTag("Manager"), nullptr); // the overview camera is gone
    }
}

TEST(LevelRunStart, TheCarStartsOnItsPointWithTheEngineRunningFrozenFromThreeToGo) {
    LevelRun run(3);
    auto& level = *run.level;
    engine::Transform& start = *level.LevelStartPoint[3];
    engine::Transform& car = level.CurrentCar->transform();
    EXPECT_EQ(car.position(), start.position());
    EXPECT_EQ(car.rotation(), start.rotation());
    EXPECT_TRUE(level.CurrentCar->GetComponent<vehicle::CarController>()->engineRunning());
    EXPECT_FALSE(run.CarBody().isKinematic()); // settling onto its wheels before "3"
    EXPECT_TRUE(level.IsLevelStart);
    EXPECT_FALSE(level.StatedTimer);

    // Sampled through the countdown: the number shown and whether the car is frozen.
    struct Sample {
        double atSeconds;
        const char* number;
        bool frozen;
    };
    double started = run->time().time;
    for (Sample s : {Sample{0.25, "3", true}, Sample{1.0, "2", true}, Sample{1.8, "1", true},
                     Sample{2.55, "1", true}, Sample{2.7, "GO", false}}) {
        run.RunGameSeconds(started + s.atSeconds - run->time().time);
        SCOPED_TRACE(s.atSeconds);
        EXPECT_EQ(level.StarterNumberText->text, s.number);
        EXPECT_EQ(run.CarBody().isKinematic(), s.frozen);
        EXPECT_FALSE(level.StatedTimer);
    }
    // The clock waits for the start animation, which plays through in about three seconds.
    run.RunUntilClock();
    double animation = run->time().time - started;
    EXPECT_GT(animation, 2.6);
    EXPECT_LT(animation, 5.0);
    EXPECT_FALSE(level.StartLevelAnim->gameObject().activeSelf());
    EXPECT_FALSE(level.IsLevelStart);
    EXPECT_LE(level.time, 1.f / 60); // the clock's first frame
}

// The bot on the throttle through the countdown, its car frozen on its wheels, is waiting, not
// stuck: at the go it drives off forward instead of backing out. A frame a physics step, as the
// content check drives.
TEST(LevelRunStart, TheDrivingBotWaitsOutTheCountdownAndDrivesOffForward) {
    LevelRun run(18, [](prefs::PrefStore& p) { p.SetInt(kestrion::keys::CurrentCarSelected, 14); });
    auto& level = *run.level;
    auto& bot = level.CurrentCar->AddComponent<vehicle::DrivingBot>();
    bot.waypoints = level.Levels[level.levelIDTemp]->GetComponent<scenes::TrackRoute>()->waypoints;
    const double step = 1.0 / 50;
    for (int i = 0; i < 300 && !run.CarBody().isKinematic(); ++i)
        run.Frames(1, step);
    for (int i = 0; i < 300 && run.CarBody().isKinematic(); ++i)
        run.Frames(1, step); // until the go
    ASSERT_FALSE(run.CarBody().isKinematic());
    auto& car = *level.CurrentCar->GetComponent<vehicle::CarController>();
    float slowest = 0;
    int lowestGear = 1;
    for (int frame = 0; frame < 2 * 50; ++frame) {
        run.Frames(1, step);
        slowest = std::min(slowest, car.forwardSpeedKmh());
        lowestGear = std::min(lowestGear, car.gear());
    }
    EXPECT_GT(slowest, -1.f);
    EXPECT_GE(lowestGear, 0);
    EXPECT_GT(car.forwardSpeedKmh(), 20.f);
    EXPECT_EQ(bot.resets(), 0);
}

TEST(LevelRunStart, ResetNeedsACheckpointAndRestsFiveSecondsAfterUse) {
    LevelRun run(0);
    auto& level = *run.level;
    run.RunUntilClock();
    EXPECT_FALSE(level.ResetPoistinBtn->activeSelf());

    engine::GameObject& checkpoint = run.Checkpoint(1);
    ASSERT_EQ(run.Enter(checkpoint), "");
    EXPECT_TRUE(level.ResetPoistinBtn->activeSelf());
    run.RunGameSeconds(2);
    ASSERT_TRUE(run.Press("/MapCanvas/Hud/Buttons/ResetButton"));
    engine::Transform& car = level.CurrentCar->transform();
    EXPECT_EQ(car.position(), checkpoint.transform().position());
    EXPECT_EQ(car.rotation(), checkpoint.transform().localRotation());
    EXPECT_FALSE(run.CarBody().isKinematic());
    EXPECT_FALSE(level.ResetPoistinBtn->activeSelf());
    EXPECT_TRUE(level.ResetPositionAnim->gameObject().activeSelf());
    run.RunGameSeconds(4.9);
    EXPECT_FALSE(level.ResetPoistinBtn->activeSelf());
    run.RunGameSeconds(0.2);
    EXPECT_TRUE(level.ResetPoistinBtn->activeSelf());
    EXPECT_FALSE(level.ResetPositionAnim->gameObject().activeSelf());
}

TEST(LevelRunStart, TheHornPlaysTheFittedHornAndASecondPressDoesNotRestartIt) {
    LevelRun run(0, [](prefs::PrefStore& p) { p.SetInt(kestrion::keys::HornSoundIsBuyed(0), 2); });
    auto& level = *run.level;
    EXPECT_EQ(level.CurrentHorn->clip, level.Horns[2]);
    ASSERT_TRUE(run.Press("/MapCanvas/Hud/Buttons/HornButton"));
    EXPECT_TRUE(level.CurrentHorn->isPlaying());
    run.Frames(6);
    float played = level.CurrentHorn->timeSeconds();
    ASSERT_GT(played, 0.f);
    run.Press("/MapCanvas/Hud/Buttons/HornButton");
    EXPECT_GE(level.CurrentHorn->timeSeconds(), played);
}

} // namespace

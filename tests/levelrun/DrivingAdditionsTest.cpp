// The game's additions to the driving controls: the four-wheel-drive switch that the profile
// remembers into the next level, and slow motion with its cool-down.
#include "LevelRunFixture.h"

#include "flow/TouchControls.h"
#include "platform/vehicle/CarController.h"

#include <gtest/gtest.h>

using namespace kestrion;
using levelrun_test::LevelRun;

namespace {

vehicle::DriveType Drive(LevelRun& run) {
    return run.level->CurrentCar->GetComponent<vehicle::CarController>()->driveType;
}

TEST(DrivingAdditions, FourWheelDriveCarriesOverToTheNextLevel) {
    LevelRun run(0);
    auto* controls = &run.Get<kestrion::TouchControls>();
    // A fresh profile drives the rear wheels, the light off.
    EXPECT_EQ(Drive(run), vehicle::DriveType::RearWheel);
    EXPECT_FALSE(controls->Defer);
    EXPECT_FALSE(controls->TwoDeferImage->gameObject().activeSelf());

    ASSERT_TRUE(run.Press("/MapCanvas/Hud/Buttons/DriveButton"));
    EXPECT_EQ(run.Pref(keys::Defer), 2);
    EXPECT_EQ(Drive(run), vehicle::DriveType::AllWheel);
    EXPECT_TRUE(controls->Defer);
    EXPECT_TRUE(controls->TwoDeferImage->gameObject().activeSelf());

    // Back to the menu and into the next level.
    ASSERT_TRUE(run.Press("/MapCanvas/BackToMenu"));
    ASSERT_TRUE(run.RunUntilScene(1));
    run.Frames(1);
    run.StartFromMenu(1);
    controls = &run.Get<kestrion::TouchControls>();
    EXPECT_EQ(run.level->levelID, 1);
    EXPECT_EQ(Drive(run), vehicle::DriveType::AllWheel);
    EXPECT_TRUE(controls->Defer);
    EXPECT_TRUE(controls->TwoDeferImage->gameObject().activeSelf());

    // A second press goes back to the rear wheels.
    run.Press("/MapCanvas/Hud/Buttons/DriveButton");
    EXPECT_EQ(run.Pref(keys::Defer), 0);
    EXPECT_EQ(Drive(run), vehicle::DriveType::RearWheel);
    EXPECT_FALSE(controls->TwoDeferImage->gameObject().activeSelf());
}

TEST(DrivingAdditions, SlowMotionHidesItsButtonForSevenPointSevenSecondsOfGameTime) {
    LevelRun run(12);
    auto& level = *run.level;
    run.RunUntilClock();
    engine::GameObject& button = run.Object("/MapCanvas/Hud/Buttons/SlowMotionButton");
    const double pressedAt = run->time().time;
    const float clockAt = level.time;
    ASSERT_TRUE(run.Press("/MapCanvas/Hud/Buttons/SlowMotionButton"));
    EXPECT_FALSE(button.activeSelf());
    EXPECT_FLOAT_EQ(run->time().timeScale, 0.2f);

    // The slow part: 0.7 s of game time, 3.5 s of real time.
    const double realAt = run->time().unscaledTime;
    while (run->time().timeScale != 1.f)
        run.Frames(1);
    EXPECT_NEAR(run->time().unscaledTime - realAt, 3.5, 0.05);
    EXPECT_NEAR(level.time - clockAt, 0.7f, 0.02f);

    run.RunGameSeconds(pressedAt + 7.6 - run->time().time);
    EXPECT_FALSE(button.activeSelf());
    run.RunGameSeconds(0.15);
    EXPECT_TRUE(button.activeSelf());
}

} // namespace

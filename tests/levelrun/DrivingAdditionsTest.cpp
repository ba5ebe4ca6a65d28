// The game's additions to the driving controls: the four-wheel-drive switch that the profile
// remembers into the next level, slow motion with its cool-down, a key and a pad button for
// every action of the driving screen, and righting a car that lies on its side or is stuck.
#include "LevelRunFixture.h"
#include "flow/PauseManu.h"

#include "flow/TouchControls.h"
#include "platform/anim/Animator.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/ButtonShortcut.h"
#include "platform/vehicle/CarController.h"
#include "platform/vehicle/VehicleCamera.h"
#include "vehicle/VehicleTestWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>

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
    ASSERT_TRUE(run.Press("/MapCanvas/Hud/PauseButton"));
    ASSERT_TRUE(run.Press("/MapCanvas/PauseMenu/Panel/StopMenuPanel/LeaveButton"));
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

// One frame with the key (or pad button) going down, one with it let go.
void Tap(LevelRun& run, std::optional<engine::Key> key, std::optional<engine::PadButton> pad) {
    engine::Input& in = run->input();
    if (key) in.keysDown.insert(*key), in.keysHeld.insert(*key);
    if (pad) in.padDown.insert(*pad), in.padHeld.insert(*pad);
    run.Frames(1);
    in.keysDown.clear(), in.keysHeld.clear(), in.padDown.clear(), in.padHeld.clear();
    run.Frames(1);
}

struct ActionCase {
    const char* action;
    engine::Key key;
    engine::PadButton pad;
    // Sets the scene up before the press and tells whether the press reached the handler.
    std::function<std::function<bool()>(LevelRun&)> arrange;
};

std::function<bool()> CameraViewChanges(LevelRun& run) {
    auto* camera = &run.Get<vehicle::VehicleCamera>();
    int before = camera->view();
    return [camera, before] { return camera->view() != before; };
}

const ActionCase kActions[] = {
    {"reset after a checkpoint", engine::Key::R, engine::PadButton::Y,
     [](LevelRun& run) -> std::function<bool()> {
         run.Enter(run.Checkpoint(0));
         engine::Vector3 gate = run.Checkpoint(0).transform().position();
         run.level->CurrentCar->transform().SetPosition(gate + engine::Vector3{40, 5, 40});
         return [&run, gate] {
             return (run.level->CurrentCar->transform().position() - gate).Length() < 1.5f;
         };
     }},
    {"camera", engine::Key::C, engine::PadButton::Back, CameraViewChanges},
    {"horn", engine::Key::H, engine::PadButton::LeftStick,
     [](LevelRun& run) -> std::function<bool()> {
         return [&run] { return run.level->CurrentHorn->isPlaying(); };
     }},
    {"slow motion", engine::Key::T, engine::PadButton::DpadDown,
     [](LevelRun& run) -> std::function<bool()> {
         return [&run] { return run->time().timeScale == 0.2f; };
     }},
    {"four-wheel drive", engine::Key::F, engine::PadButton::DpadUp,
     [](LevelRun& run) -> std::function<bool()> {
         return [&run] { return Drive(run) == vehicle::DriveType::AllWheel; };
     }},
    {"pause", engine::Key::P, engine::PadButton::Start,
     [](LevelRun& run) -> std::function<bool()> {
         auto* pause = &run.Get<kestrion::PauseManu>();
         return [pause] { return pause->paused(); };
     }},
    {"help overlay", engine::Key::F1, engine::PadButton::Guide,
     [](LevelRun& run) -> std::function<bool()> {
         engine::GameObject* help = &run.Object("/MapCanvas/Hud/ControlsHelp");
         return [help] { return help->activeSelf(); };
     }},
};

TEST(DrivingAdditions, AKeyAndAPadButtonReachEachActionsHandler) {
    for (bool pad : {false, true}) {
        for (const ActionCase& c : kActions) {
            SCOPED_TRACE(std::string(c.action) + (pad ? " by pad" : " by key"));
            LevelRun run(12);
            run.RunUntilClock();
            std::function<bool()> reached = c.arrange(run);
            ASSERT_FALSE(reached()) << "already so before the press";
            if (pad)
                Tap(run, std::nullopt, c.pad);
            else
                Tap(run, c.key, std::nullopt);
            EXPECT_TRUE(reached());
        }
    }
}

TEST(DrivingAdditions, EveryActionButtonShowsItsKeysAsAHint) {
    LevelRun run(0);
    for (const char* path :
         {"/MapCanvas/Hud/Buttons/ResetButton", "/MapCanvas/Hud/Buttons/RightCarButton",
          "/MapCanvas/Hud/Buttons/CameraButton", "/MapCanvas/Hud/Buttons/HornButton",
          "/MapCanvas/Hud/Buttons/SlowMotionButton", "/MapCanvas/Hud/Buttons/DriveButton",
          "/MapCanvas/Hud/PauseButton", "/MapCanvas/Hud/HelpButton"}) {
        engine::GameObject& button = run.Object(path);
        auto* shortcut = button.GetComponent<engine::ButtonShortcut>();
        ASSERT_NE(shortcut, nullptr) << path;
        engine::Transform* hint = button.transform().Find("Hint");
        ASSERT_NE(hint, nullptr) << path;
        EXPECT_EQ(hint->gameObject().GetComponent<engine::Text>()->text, shortcut->Hint()) << path;
        EXPECT_NE(shortcut->Hint().find(" / "), std::string::npos) << path;
    }
}

// A stock car on flat ground, driven by the game's controls.
struct RightingWorld {
    RightingWorld() {
        w.e->prefs().SetInt(kestrion::keys::GearSet, 0); // the automatic gearbox
        controls = &w.e.scene().CreateObject("Controls").AddComponent<kestrion::TouchControls>();
        w.controller().StartEngine();
        w.Seconds(1);
    }
    engine::Transform& car() { return w.car.root->transform(); }
    vehicle_testing::FlatGround w;
    kestrion::TouchControls* controls = nullptr;
};

TEST(DrivingAdditions, RightingPutsACarOnItsRoofBackOnItsWheelsWhereItLies) {
    RightingWorld r;
    r.w.controller().ResetTo({0, 1.6f, 0}, engine::Quaternion::Euler(0, 30, 180));
    r.w.Seconds(2);
    ASSERT_LT(r.car().up().y, 0.3f);
    const engine::Vector3 lying = r.w.position();
    EXPECT_TRUE(r.controls->CanRightTheCar());
    r.controls->RightTheCar();
    r.w.Seconds(2);
    EXPECT_GT(r.car().up().y, 0.98f);
    EXPECT_EQ(r.w.controller().groundedWheels(), 4);
    engine::Vector3 moved = r.w.position() - lying;
    EXPECT_LT(std::hypot(moved.x, moved.z), 1.5f); // on the spot
    EXPECT_FALSE(r.controls->CanRightTheCar());
}

TEST(DrivingAdditions, RightingFreesACarBeachedOnARockAndLeavesADrivingCarAlone) {
    RightingWorld r;
    // A rock under the middle of the car: the body sits on it, the wheels hang.
    auto& rock = r.w.e.scene().CreateObject("Rock");
    rock.transform().SetPosition({0, 0.45f, 6});
    rock.AddComponent<engine::BoxCollider>().SetSize({1.2f, 0.9f, 1.2f});
    r.w.controller().ResetTo({0, 1.8f, 6}, engine::Quaternion::Identity());
    r.w.e->input().SetAxis("throttle", 1); // the player holds the throttle throughout
    r.w.Seconds(2);
    ASSERT_EQ(r.w.controller().groundedWheels(), 0) << "the car should hang on the rock";
    EXPECT_FALSE(r.controls->CanRightTheCar()) << "not yet still for 3 s";
    r.controls->RightTheCar(); // too soon: nothing happens
    r.w.Seconds(1.5f);
    ASSERT_LT(r.w.controller().speedKmh(), 1.f) << "still stuck";
    EXPECT_TRUE(r.controls->CanRightTheCar());
    r.controls->RightTheCar();
    r.w.Seconds(1);
    EXPECT_EQ(r.w.controller().groundedWheels(), 4);
    // Free: behind the rock on its wheels, it backs away (the automatic box reverses on the
    // brake).
    r.w.e->input().SetAxis("throttle", 0);
    r.w.e->input().SetAxis("brake", 1);
    r.w.Seconds(2);
    EXPECT_GT(r.w.controller().speedKmh(), 5.f) << "free and driving again";
    EXPECT_EQ(r.w.controller().groundedWheels(), 4);

    // Driving (backwards), upright: the action leaves it be.
    engine::Vector3 before = r.w.position();
    r.controls->RightTheCar();
    r.w.Seconds(0.5f);
    EXPECT_GT((r.w.position() - before).Length(), 1.f);
    EXPECT_GT(r.car().up().y, 0.95f);
}

} // namespace

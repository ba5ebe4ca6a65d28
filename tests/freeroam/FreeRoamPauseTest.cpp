// The pause menu of free roam, entered from the menu as a player does: it freezes and frees the
// car and touches no clock, the pause keys open and close it and lead back out of photo mode,
// photo mode from the drone's view gives the view back afterwards, a refill ending while
// paused leaves the car frozen, and its leave button goes back to the menu.
#include "FreeRoamFixture.h"

#include "flow/PauseManu.h"
#include "flow/QuadQupterController.h"
#include "platform/ui/ButtonShortcut.h"
#include "platform/vehicle/VehicleCamera.h"

#include <gtest/gtest.h>

using namespace kestrion;
using freeroam_test::FreeRoam;

namespace {

const std::string kPauseButton = "/FreeRoamCanvas/Hud/PauseButton";

struct PausedRoam : FreeRoam {
    PauseManu& pause;
    explicit PausedRoam(const std::function<void(prefs::PrefStore&)>& profile = {})
        : FreeRoam(profile), pause(Get<PauseManu>()) {}

    engine::Rigidbody& Body() { return *manager->CurrentCar->GetComponent<engine::Rigidbody>(); }
    // A key or controller button pressed for one frame.
    void Tap(std::optional<engine::Key> key, std::optional<engine::PadButton> pad = {}) {
        engine::Input& in = (*this)->input();
        if (key) in.keysDown.insert(*key);
        if (pad) in.padDown.insert(*pad);
        Frames(1);
        in.keysDown.clear();
        in.padDown.clear();
    }
};

TEST(FreeRoamPause, FreezesAndFreesTheCarAndTouchesNoClock) {
    PausedRoam roam;
    ASSERT_TRUE(roam.pause.IsFreeRoam);
    EXPECT_EQ(roam.pause.FRManager.get(), roam.manager);
    ASSERT_TRUE(roam.Press(kPauseButton));
    EXPECT_TRUE(roam.pause.paused());
    EXPECT_TRUE(roam.Body().isKinematic());
    EXPECT_FALSE(roam.manager->TimerUi->activeSelf()); // the clock stays hidden
    roam.RunGameSeconds(2);
    EXPECT_TRUE(roam.Body().isKinematic());
    EXPECT_FLOAT_EQ(roam->time().timeScale, 1.f);
    ASSERT_TRUE(roam.Press("/FreeRoamCanvas/PauseMenu/Panel/StopMenuPanel/ResumeButton"));
    EXPECT_FALSE(roam.pause.paused());
    EXPECT_FALSE(roam.Body().isKinematic());
    EXPECT_FALSE(roam.manager->TimerUi->activeSelf());
}

TEST(FreeRoamPause, ThePauseKeysOpenAndCloseItAndLeavePhotoMode) {
    struct Case {
        const char* what;
        std::optional<engine::Key> key;
        std::optional<engine::PadButton> pad;
    };
    for (Case c : {Case{"Escape", engine::Key::Escape, {}},
                   Case{"the controller's start", {}, engine::PadButton::Start}}) {
        SCOPED_TRACE(c.what);
        PausedRoam roam;
        ASSERT_NE(roam.Object(kPauseButton).GetComponent<engine::ButtonShortcut>(), nullptr);
        roam.Tap(c.key, c.pad);
        EXPECT_TRUE(roam.pause.paused());
        roam.Tap(c.key, c.pad);
        EXPECT_FALSE(roam.pause.paused());
        EXPECT_FALSE(roam.Body().isKinematic());

        roam.Tap(c.key, c.pad);
        roam.pause.IsPhotoGraphiPermision = true;
        ASSERT_TRUE(roam.Press("/FreeRoamCanvas/PauseMenu/Panel/StopMenuPanel/PhotoButton"));
        ASSERT_TRUE(roam.pause.inPhotoMode());
        roam.Tap(c.key, c.pad); // the pause button is hidden with the driving interface
        EXPECT_FALSE(roam.pause.inPhotoMode());
        EXPECT_TRUE(roam.pause.paused());
        EXPECT_TRUE(roam.Body().isKinematic());
    }
}

TEST(FreeRoamPause, PhotoModeFromTheDroneViewGivesItBack) {
    PausedRoam roam;
    auto& drone = roam.Get<QuadQupterController>();
    ASSERT_EQ(roam.pause.Drone.get(), &drone);
    for (int i = 0; i < 4 && !drone.droneView(); ++i)
        drone.ChangeCamera();
    ASSERT_TRUE(drone.droneView());
    const int carView = roam.pause.RCCCam->view();

    roam.pause.OpenPauseMenu(0);
    roam.pause.IsPhotoGraphiPermision = true;
    roam.pause.PhotoGraphiManager(0);
    EXPECT_FALSE(drone.droneView()) << "the drone's camera would cover the orbit view";
    EXPECT_EQ(roam.pause.RCCCam->view(), vehicle::VehicleCamera::Orbit);
    EXPECT_TRUE(roam.pause.PhotoOrbit->enabled());
    EXPECT_TRUE(roam.pause.Amply->enabled());
    roam.pause.Photographi(2);
    roam.Frames(3);

    roam.pause.PhotoGraphiManager(1);
    EXPECT_TRUE(drone.droneView());
    EXPECT_EQ(roam.pause.RCCCam->view(), carView);
    EXPECT_FALSE(roam.pause.PhotoOrbit->enabled());
    EXPECT_EQ(roam.pause.Amply->lookupTexture, roam.pause.EffectTextures[0]);

    // Opened from the car's own view, the drone stays off after photo mode.
    drone.ChangeCamera();
    ASSERT_FALSE(drone.droneView());
    roam.pause.OpenPauseMenu(1);
    roam.pause.OpenPauseMenu(0);
    roam.pause.PhotoGraphiManager(0);
    roam.pause.PhotoGraphiManager(1);
    EXPECT_FALSE(drone.droneView());
}

TEST(FreeRoamPause, ARefillEndingWhilePausedLeavesTheCarFrozen) {
    PausedRoam roam([](prefs::PrefStore& p) { p.SetFloat(keys::Fuel_Value(0), 0); });
    ASSERT_TRUE(roam.manager->Fuel_IsEnd);
    roam.manager->FullFuel(0);
    roam.pause.OpenPauseMenu(0);
    ASSERT_TRUE(roam.RunUntilRefilled(1.0 / 60));
    roam.Frames(2);
    EXPECT_TRUE(roam.Body().isKinematic());
    EXPECT_TRUE(roam.Car().engineRunning());
    roam.pause.OpenPauseMenu(1);
    EXPECT_FALSE(roam.Body().isKinematic());
}

TEST(FreeRoamPause, LeaveGoesBackToTheMenuWithoutTheCarContainer) {
    PausedRoam roam;
    ASSERT_TRUE(roam.Press(kPauseButton));
    ASSERT_TRUE(roam.Press("/FreeRoamCanvas/PauseMenu/Panel/StopMenuPanel/LeaveButton"));
    ASSERT_TRUE(roam.RunUntilScene(1));
    roam.Frames(1);
    EXPECT_LE(roam->FindGameObjectsWithTag("Cars").size(), 1u); // only the menu's own
}

} // namespace

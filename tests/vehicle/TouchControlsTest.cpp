// The touch-control component: the three stored driving settings, what it does at start, and
// how inputs reach the cars.
#include "platform/vehicle/TouchControls.h"
#include "VehicleTestWorld.h"
#include "platform/prefs/PrefStore.h"
#include "platform/vehicle/VehicleOptions.h"

#include <gtest/gtest.h>

#include <optional>

using namespace engine;
using namespace vehicle;
using testing_support::TestEngine;

namespace {

struct ControllerCase {
    int index;
    std::optional<int> stored; // "Controller" before the call
    bool tilt, wheel;          // the options after it (both start true)
    std::optional<int> storedAfter;
};

class TouchControlsChangeController : public ::testing::TestWithParam<ControllerCase> {};

TEST_P(TouchControlsChangeController, SetsTheSteeringOptionsAndStoresTheChoice) {
    const ControllerCase& c = GetParam();
    TestEngine e;
    if (c.stored) e->prefs().SetInt("Controller", *c.stored);
    auto& controls = e.scene().CreateObject("Controls").AddComponent<TouchControls>();
    VehicleOptions& options = e->Service<VehicleOptions>();
    options.useTilt = options.useSteeringWheel = true;
    controls.ChangeController(c.index);
    EXPECT_EQ(options.useTilt, c.tilt);
    EXPECT_EQ(options.useSteeringWheel, c.wheel);
    ASSERT_EQ(e->prefs().HasKey("Controller"), c.storedAfter.has_value());
    if (c.storedAfter) {
        EXPECT_EQ(e->prefs().GetInt("Controller"), *c.storedAfter);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TouchControlsChangeController,
    ::testing::Values(ControllerCase{0, std::nullopt, false, false, 0},
                      ControllerCase{1, std::nullopt, true, false, 1},
                      ControllerCase{2, 1, false, true, 2},
                      ControllerCase{3, std::nullopt, true, true, 0}, // stores 0, options stay
                      ControllerCase{3, 0, false, false, 0}, ControllerCase{3, 1, true, false, 1},
                      ControllerCase{3, 2, false, true, 2}, ControllerCase{3, 7, true, true, 7},
                      ControllerCase{4, std::nullopt, true, true, std::nullopt}));

struct GearCase {
    std::optional<int> gearSet;
    bool automaticBefore, automaticAfter;
};

class TouchControlsChangeGear : public ::testing::TestWithParam<GearCase> {};

TEST_P(TouchControlsChangeGear, FollowsTheStoredGearbox) {
    const GearCase& c = GetParam();
    TestEngine e;
    if (c.gearSet) e->prefs().SetInt("GearSet", *c.gearSet);
    auto& controls = e.scene().CreateObject("Controls").AddComponent<TouchControls>();
    e->Service<VehicleOptions>().automaticGearbox = c.automaticBefore;
    controls.ChangeGear();
    EXPECT_EQ(e->Service<VehicleOptions>().automaticGearbox, c.automaticAfter);
}

INSTANTIATE_TEST_SUITE_P(Cases, TouchControlsChangeGear,
                         ::testing::Values(GearCase{std::nullopt, true, false},
                                           GearCase{0, false, true}, GearCase{1, true, false},
                                           GearCase{5, true, true}, GearCase{5, false, false}));

TEST(TouchControls, SteerSensitivityComesFromTheProfileOrDefaultsToTwo) {
    TestEngine e;
    auto& controls = e.scene().CreateObject("Controls").AddComponent<TouchControls>();
    VehicleOptions& options = e->Service<VehicleOptions>();
    options.tiltSensitivity = 9;
    controls.ChangeSteerSensitivity();
    EXPECT_FLOAT_EQ(options.tiltSensitivity, 2.f);
    e->prefs().SetFloat("Sensor", 3.5f);
    controls.ChangeSteerSensitivity();
    EXPECT_FLOAT_EQ(options.tiltSensitivity, 3.5f);
}

TEST(TouchControls, StartAppliesTheStoredSettingsAndListsEveryCar) {
    vehicle_testing::FlatGround w;
    w.e->prefs().SetInt("Controller", 1);
    w.e->prefs().SetFloat("Sensor", 1.5f);
    w.e->prefs().SetInt("GearSet", 0);
    CarAssembly parked = BuildTestCar(w.e.scene(), CarTuning{});
    parked.root->SetActive(false);
    auto& controls = w.e.scene().CreateObject("Controls").AddComponent<TouchControls>();
    w.e.Frames(1);
    const VehicleOptions& options = w.e->Service<VehicleOptions>();
    EXPECT_TRUE(options.useTilt);
    EXPECT_FALSE(options.useSteeringWheel);
    EXPECT_FLOAT_EQ(options.tiltSensitivity, 1.5f);
    EXPECT_TRUE(options.automaticGearbox);
    ASSERT_EQ(controls.carControllers.size(), 2u);
    EXPECT_EQ(controls.carControllers[0], w.car.controller);
    EXPECT_EQ(controls.carControllers[1], parked.controller);
}

class TouchControlsInput : public ::testing::Test {
protected:
    void SetUp() override {
        auto& go = w.e.scene().CreateObject("Controls");
        controls = &go.AddComponent<TouchControls>();
        auto& gas = go.CreateChild("Gas").AddComponent<RectTransform>();
        gas.Place({500, -250}, {120, 160}); // a rect round (1140, 110)
        controls->gasButton = &gas;
        auto& left = go.CreateChild("Left").AddComponent<RectTransform>();
        left.Place({-500, -250}, {120, 120});
        controls->leftButton = &left;
        w.controller().StartEngine();
        w.e.Frames(1);
    }
    Input& input() { return w.e->input(); }
    vehicle_testing::FlatGround w;
    TouchControls* controls = nullptr;
};

TEST_F(TouchControlsInput, ScriptAxesKeysAndTouchesReachTheCar) {
    input().SetAxis("throttle", 0.6f);
    input().SetAxis("steer", -0.25f);
    w.e.Frames(1);
    EXPECT_FLOAT_EQ(w.controller().control.throttle, 0.6f);
    EXPECT_FLOAT_EQ(w.controller().control.steer, -0.25f);

    input().axes.clear();
    input().keysHeld = {Key::Down, Key::Space};
    w.e.Frames(1);
    EXPECT_FLOAT_EQ(w.controller().control.brake, 1);
    EXPECT_TRUE(w.controller().control.handbrake);
    EXPECT_FLOAT_EQ(w.controller().control.throttle, 0);

    input().keysHeld.clear();
    input().touches.push_back({0, {1140, 110}, {}, Touch::Phase::Stationary});
    w.e.Frames(1);
    EXPECT_FLOAT_EQ(w.controller().control.throttle, 1);
    input().touches.clear();
    w.e.Frames(1);
    EXPECT_FLOAT_EQ(w.controller().control.throttle, 0);
}

TEST_F(TouchControlsInput, KeysSwingTheSteeringOverAMoment) {
    input().keysHeld = {Key::Right};
    w.e.Frames(3);
    float early = w.controller().control.steer;
    EXPECT_GT(early, 0);
    EXPECT_LT(early, 0.5f);
    w.e.Frames(30);
    EXPECT_FLOAT_EQ(w.controller().control.steer, 1);
}

TEST_F(TouchControlsInput, TiltSteersOnlyWhenChosenAndHidesTheButtons) {
    input().acceleration = {0.25f, -0.97f, 0};
    w.e.Frames(1);
    EXPECT_EQ(w.controller().control.steer, 0);
    EXPECT_TRUE(controls->leftButton->gameObject().activeSelf());
    controls->ChangeController(1);
    w.e.Frames(1);
    EXPECT_FLOAT_EQ(w.controller().control.steer, 0.5f); // 0.25 g at sensitivity 2
    EXPECT_FALSE(controls->leftButton->gameObject().activeSelf());
}

TEST_F(TouchControlsInput, LeavesABotDrivenCarAlone) {
    w.controller().externalControl = true;
    w.controller().control.throttle = 0.3f;
    input().SetAxis("throttle", 1);
    w.e.Frames(2);
    EXPECT_FLOAT_EQ(w.controller().control.throttle, 0.3f);
}

TEST_F(TouchControlsInput, GearKeyShiftsAManualBoxOnce) {
    w.e->Service<VehicleOptions>().automaticGearbox = false;
    input().keysDown = {Key::E};
    input().keysHeld = {Key::E};
    w.e.Frames(1);
    input().keysDown.clear();
    w.e.Frames(10);
    EXPECT_EQ(w.controller().gear(), 2);
}

} // namespace

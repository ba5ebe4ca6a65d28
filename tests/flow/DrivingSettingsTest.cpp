// The game's driving controls: the three stored driving settings and what they apply when the
// controls start, on top of the kit's list of every car.
#include "flow/TouchControls.h"
#include "platform/prefs/PrefStore.h"
#include "platform/vehicle/VehicleOptions.h"
#include "vehicle/VehicleTestWorld.h"

#include <gtest/gtest.h>

#include <optional>

using namespace engine;
using kestrion::TouchControls;
using testing_support::TestEngine;
using vehicle::BuildTestCar;
using vehicle::CarAssembly;
using vehicle::CarTuning;
using vehicle::VehicleOptions;

namespace {

// Checks how stored driving settings turn into the shared vehicle options. The parameterized cases
// put a value into the profile or leave it out, call one method of TouchControls directly, and
// compare the options and, for the controller, what is stored afterwards. The final test instead
// lets a frame run Start, which applies the three settings together and collects the cars of the
// scene.
struct ControllerCase {
    int index;
    std::optional<int> stored; // "Controller" before the call
    bool tilt, wheel;          // the options after it (both start true)
    std::optional<int> storedAfter;
};

class DrivingSettingsController : public ::testing::TestWithParam<ControllerCase> {};

TEST_P(DrivingSettingsController, SetsTheSteeringOptionsAndStoresTheChoice) {
    const ControllerCase& c = GetParam();
    TestEngine e;
    // An empty optional leaves the key out of the profile, which is a different case from a stored
    // 0.
    if (c.stored) e->prefs().SetInt("Controller", *c.stored);
    auto& controls = e.scene().CreateObject("Controls").AddComponent<TouchControls>();
    VehicleOptions& options = e->Service<VehicleOptions>();
    // With both options on beforehand, a case that ends with both on shows that the call left them
    // alone.
    options.useTilt = options.useSteeringWheel = true;
    // No frame has run, so Start has not applied the stored settings and the result comes from
    // this call alone.
    controls.ChangeController(c.index);
    EXPECT_EQ(options.useTilt, c.tilt);
    EXPECT_EQ(options.useSteeringWheel, c.wheel);
    // Stops here on a mismatch, so that the value is not compared when the key is missing.
    ASSERT_EQ(e->prefs().HasKey("Controller"), c.storedAfter.has_value());
    if (c.storedAfter) {
        EXPECT_EQ(e->prefs().GetInt("Controller"), *c.storedAfter);
    }
}

// Indexes 0 to 2 set the options and store the index, replacing an older choice, as 2 does over a
// stored 1. Index 3 applies what is stored: with 1 it leaves tilt on and the wheel off, while an
// unknown 7 changes nothing. Index 4 touches neither the options nor the profile.
INSTANTIATE_TEST_SUITE_P(
    Cases, DrivingSettingsController,
    ::testing::Values(ControllerCase{0, std::nullopt, false, false, 0},
                      ControllerCase{1, std::nullopt, true, false, 1},
                      ControllerCase{2, 1, false, true, 2},
                      ControllerCase{3, std::nullopt, true, true, 0}, // stores 0, options stay
                      ControllerCase{3, 0, false, false, 0}, ControllerCase{3, 1, true, false, 1},
                      ControllerCase{3, 2, false, true, 2}, ControllerCase{3, 7, true, true, 7},
                      ControllerCase{4, std::nullopt, true, true, std::nullopt}));

// An empty gearSet means that no gearbox is stored. The two flags are the automatic option before
// and after ChangeGear.
struct GearCase {
    std::optional<int> gearSet;
    bool automaticBefore, automaticAfter;
};

class DrivingSettingsGear : public ::testing::TestWithParam<GearCase> {};

TEST_P(DrivingSettingsGear, FollowsTheStoredGearbox) {
    const GearCase& c = GetParam();
    TestEngine e;
    if (c.gearSet) e->prefs().SetInt("GearSet", *c.gearSet);
    auto& controls = e.scene().CreateObject("Controls").AddComponent<TouchControls>();
    e->Service<VehicleOptions>().automaticGearbox = c.automaticBefore;
    controls.ChangeGear();
    EXPECT_EQ(e->Service<VehicleOptions>().automaticGearbox, c.automaticAfter);
}

// A missing key gives the manual gearbox, just like a stored 1, and 0 gives the automatic. The
// unknown 5 keeps the option as it was, so it is tried from both states.
INSTANTIATE_TEST_SUITE_P(Cases, DrivingSettingsGear,
                         ::testing::Values(GearCase{std::nullopt, true, false},
                                           GearCase{0, false, true}, GearCase{1, true, false},
                                           GearCase{5, true, true}, GearCase{5, false, false}));

TEST(DrivingSettings, SteerSensitivityComesFromTheProfileOrDefaultsToTwo) {
    TestEngine e;
    auto& controls = e.scene().CreateObject("Controls").AddComponent<TouchControls>();
    VehicleOptions& options = e->Service<VehicleOptions>();
    // 9 differs from both expected values, so a call that wrote nothing would fail the check.
    options.tiltSensitivity = 9;
    controls.ChangeSteerSensitivity();
    EXPECT_FLOAT_EQ(options.tiltSensitivity, 2.f);
    e->prefs().SetFloat("Sensor", 3.5f);
    controls.ChangeSteerSensitivity();
    EXPECT_FLOAT_EQ(options.tiltSensitivity, 3.5f);
}

TEST(DrivingSettings, StartAppliesTheStoredSettingsAndListsEveryCar) {
    vehicle_testing::FlatGround w;
    // The settings must be in the profile before the frame below, in which Start reads them.
    w.e->prefs().SetInt("Controller", 1);
    w.e->prefs().SetFloat("Sensor", 1.5f);
    w.e->prefs().SetInt("GearSet", 0);
    CarAssembly parked = BuildTestCar(w.e.scene(), CarTuning{});
    // Switched off before the controls start, to show that the list takes in inactive cars too.
    parked.root->SetActive(false);
    auto& controls = w.e.scene().CreateObject("Controls").AddComponent<TouchControls>();
    // The first frame runs Start on the new controls; before it the options and the car list are
    // not yet filled from here.
    w.e.Frames(1);
    const VehicleOptions& options = w.e->Service<VehicleOptions>();
    EXPECT_TRUE(options.useTilt);
    EXPECT_FALSE(options.useSteeringWheel);
    EXPECT_FLOAT_EQ(options.tiltSensitivity, 1.5f);
    EXPECT_TRUE(options.automaticGearbox);
    ASSERT_EQ(controls.carControllers.size(), 2u);
    // The world's own car was built first and comes first in the list, followed by the parked one.
    EXPECT_EQ(controls.carControllers[0], w.car.controller);
    EXPECT_EQ(controls.carControllers[1], parked.controller);
}

} // namespace

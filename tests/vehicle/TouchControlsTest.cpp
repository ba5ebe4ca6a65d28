// The kit's touch-control component: how inputs reach the cars it drives.
#include "platform/vehicle/TouchControls.h"
#include "VehicleTestWorld.h"
#include "platform/prefs/PrefStore.h"
#include "platform/vehicle/VehicleOptions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>

using namespace engine;
using namespace vehicle;
using testing_support::TestEngine;

namespace {

// Every test gets its own fixture object, so the world, the car and the input state start fresh. A
// test sets input fields, runs frames, then reads what reached the controller's `control`.
class TouchControlsInput : public ::testing::Test {
protected:
    void SetUp() override {
        auto& go = w.e.scene().CreateObject("Controls");
        controls = &go.AddComponent<TouchControls>();
        auto& gas = go.CreateChild("Gas").AddComponent<RectTransform>();
        // The offset is from the screen centre: 640 + 500 = 1140 and 360 - 250 = 110, the point
        // the touch test presses.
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

    // A script axis keeps its value across frames, so the axes are emptied before the keys are
    // tested alone.
    input().axes.clear();
    input().keysHeld = {Key::Down, Key::Space};
    w.e.Frames(1);
    EXPECT_FLOAT_EQ(w.controller().control.brake, 1);
    EXPECT_TRUE(w.controller().control.handbrake);
    EXPECT_FLOAT_EQ(w.controller().control.throttle, 0);

    input().keysHeld.clear();
    // The finger is Stationary, so a resting touch must count as a press. Throttle goes to 1 and
    // back to 0 within a frame each way, with no swing as steering has.
    input().touches.push_back({0, {1140, 110}, {}, Touch::Phase::Stationary});
    w.e.Frames(1);
    EXPECT_FLOAT_EQ(w.controller().control.throttle, 1);
    input().touches.clear();
    w.e.Frames(1);
    EXPECT_FLOAT_EQ(w.controller().control.throttle, 0);
}

TEST_F(TouchControlsInput, KeysSwingTheSteeringOverAMoment) {
    input().keysHeld = {Key::Right};
    // At 60 frames a second this is 0.05 s, too short for half lock; after 33 frames (0.55 s) the
    // value must sit at exactly 1.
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
    // The option is changed while running and must take effect on the next frame. Tilt reaches its
    // full 0.5 in that one frame.
    w.e->Service<VehicleOptions>().useTilt = true;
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
    // `keysDown` marks the press and `keysHeld` the hold. Only the press is cleared after one
    // frame, so the ten further frames with E held must not shift past gear 2.
    input().keysDown = {Key::E};
    input().keysHeld = {Key::E};
    w.e.Frames(1);
    input().keysDown.clear();
    w.e.Frames(10);
    EXPECT_EQ(w.controller().gear(), 2);
}

struct TapResult {
    float headingDegrees; // how far the car turned
    float sideMetres;     // and drifted off its line, 2 s after the tap
};

// A tenth of a second on the right key at 80 km/h, throttle held.
TapResult TapRightAt80(float steerRampKmh) {
    vehicle_testing::FlatGround w;
    auto& controls = w.e.scene().CreateObject("Controls").AddComponent<TouchControls>();
    controls.steerRampKmh = steerRampKmh;
    w.controller().StartEngine();
    w.e.Frames(1);
    Input& in = w.e->input();
    in.SetAxis("throttle", 1);
    // Both fields are -1 when 80 km/h isn't reached within the 30 s limit; a real result is never
    // negative.
    if (w.SecondsTo(80) < 0) return {-1, -1};
    in.SetAxis("throttle", 0.45f); // about holds the speed
    const Vector3 start = w.position(), heading = w.car.root->transform().forward();
    in.keysHeld = {Key::Right};
    w.e.Frames(6);
    in.keysHeld.clear();
    w.Seconds(2);
    Vector3 now = w.car.root->transform().forward();
    Vector3 travelled = w.position() - start;
    // With a level unit heading, the cross product's y is the sideways part of the travel: heading
    // (0, 0, 1) and travel (1.2, 0, 40) give 1.2. The sign, left or right, is dropped.
    float side = std::fabs(Vector3::Cross(heading, travelled).y);
    // Rounding can push the dot product of two unit vectors just past 1, where acos gives NaN,
    // hence the clamp.
    float degrees = std::acos(std::clamp(Vector3::Dot(heading, now), -1.f, 1.f)) * kRad2Deg;
    return {degrees, side};
}

TEST(TouchControlsSteering, AShortKeyTapAtSpeedIsASmallCorrection) {
    TapResult ramped = TapRightAt80(40);
    TapResult unramped = TapRightAt80(0); // the swing as fast as at a standstill
    // This has to stop the test, because -1 would pass both upper limits below.
    ASSERT_GE(ramped.headingDegrees, 0) << "the car never reached 80 km/h";
    EXPECT_LT(ramped.headingDegrees, 4.f);
    EXPECT_LT(ramped.sideMetres, 1.5f); // well inside a lane
    EXPECT_GT(unramped.headingDegrees, 2 * ramped.headingDegrees);
}

} // namespace

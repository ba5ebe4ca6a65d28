// Window test of an off-road layout's designed stretches: level 1 started from the level map in
// a real window, its car put into the mud stretch and then driven into the ford, captured from
// the chase view each time. In the mud the wheels stand on the mud's ground; in the ford they
// stand in water and throw spray.
#include "CaptureSupport.h"
#include "VirtualDisplay.h"
#include "flow/GamePlayMAnager.h"
#include "flow/GameSceneFixture.h"
#include "foundation/ProfileKeys.h"
#include "platform/desktop/DesktopBackend.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SurfacePatch.h"
#include "platform/prefs/PrefStore.h"
#include "platform/vehicle/CarController.h"
#include "platform/vehicle/WheelSpray.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using desktop_test::BrightnessVariance;
using desktop_test::CaptureDir;
using desktop_test::CaptureToFile;

constexpr int kLevel = 1; // a mud stretch, then a ford

// Drives the car into a stretch from a few metres before it, at a speed, along its path.
void DriveInto(vehicle::CarController& car, const engine::SurfacePatch& stretch, float kmh) {
    const engine::Vector3 from = stretch.path.front(), towards = stretch.path[3];
    engine::Vector3 along = (towards - from).Normalized();
    const float yaw = std::atan2(along.x, along.z) * engine::kRad2Deg;
    car.ResetTo(from - along * 6 + engine::Vector3{0, 1.2f, 0},
                engine::Quaternion::Euler(0, yaw, 0));
    car.rigidbody()->SetVelocity(along * (kmh / 3.6f));
    car.externalControl = true;
    car.control.throttle = 0.6f;
}

TEST(OffRoadCapture, MudAndFordOfALevel) {
    KES_REQUIRE_DISPLAY();
    testing_support::GameSceneEngine e;
    e->prefs().SetInt(kestrion::keys::Locklevel(kLevel), 1);
    desktop::DesktopBackend backend(*e, {.audio = false});
    ASSERT_TRUE(backend.Open()) << backend.error();
    kestrion::GamePlayMAnager* started = desktop_test::StartFirstMapLevel(e, backend, kLevel);
    ASSERT_TRUE(started);
    auto& level = *started;

    engine::Transform& layout = level.Levels[level.levelIDTemp]->transform();
    engine::Transform *mud = layout.Find("Mud0"), *ford = layout.Find("Ford0");
    ASSERT_TRUE(mud && ford) << "level " << kLevel << " has a mud stretch and a ford";
    auto& car = *level.CurrentCar->GetComponent<vehicle::CarController>();
    auto& spray = *level.CurrentCar->GetComponent<vehicle::WheelSpray>();

    DriveInto(car, *mud->gameObject().GetComponent<engine::SurfacePatch>(), 30);
    for (int i = 0; i < 120; ++i)
        backend.Step(1.0 / 60);
    EXPECT_LT(car.wheels()[2]->surface().grip, 0.5f) << "the car is not in the mud";
    auto inMud = CaptureToFile(*e, backend, CaptureDir() / "offroad-mud.png");
    ASSERT_TRUE(inMud);
    EXPECT_GT(BrightnessVariance(*inMud), 0.002) << "a blank picture";

    // Captured once the car is well into the water, throwing its spray.
    DriveInto(car, *ford->gameObject().GetComponent<engine::SurfacePatch>(), 40);
    float deepest = 0, most = 0;
    for (int i = 0; i < 150 && (deepest < 0.2f || most < 0.3f); ++i) {
        backend.Step(1.0 / 60);
        for (vehicle::WheelCollider* w : car.wheels())
            deepest = std::max(deepest, w->surface().waterDepth);
        for (int slot = 0; slot < 4; ++slot)
            most = std::max(most, spray.Strength(slot));
    }
    EXPECT_GT(deepest, 0.2f) << "the car never reached the water";
    EXPECT_GT(most, 0.3f) << "no spray";
    auto inFord = CaptureToFile(*e, backend, CaptureDir() / "offroad-ford.png");
    ASSERT_TRUE(inFord);
    EXPECT_GT(BrightnessVariance(*inFord), 0.002) << "a blank picture";
}

} // namespace

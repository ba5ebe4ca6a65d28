// Cars on mud and in water, on the real physics: pulling away through a muddy stretch takes a
// two-wheel-drive car longer than the same car with all four wheels driven, since two wheels
// pass on less pull than four on ground that grips badly, while on firm ground the two hardly
// differ; either way a car stopped in the mud gets going again. Standing water holds a car back
// and the wheels feel it.
#include "VehicleTestWorld.h"
#include "platform/physics/SurfacePatch.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace vehicle;
using vehicle_testing::FlatGround;

namespace {

constexpr float kStretchMetres = 60;

// A strip of ground along the car's way, from `from` metres ahead of it to the stretch's end.
SurfacePatch& Stretch(FlatGround& w, float grip, float resistance, float plough, float from) {
    auto& patch = w.e.scene().CreateObject("Stretch").AddComponent<SurfacePatch>();
    patch.path = {{0, 0, from}, {0, 0, 5 + kStretchMetres}};
    patch.halfWidth = 6;
    patch.edgeMetres = 1;
    patch.grip = grip;
    patch.rollingResistance = resistance;
    patch.ploughDrag = plough;
    return patch;
}

// Seconds from a standstill until the car has covered the stretch at full throttle (or -1).
float SecondsOver(FlatGround& w, DriveType drive, float limit = 40) {
    w.Seconds(1);
    w.controller().driveType = drive;
    w.controller().StartEngine();
    w.controller().control.throttle = 1;
    for (int frame = 0; frame < limit * 60; ++frame) {
        if (w.position().z > 5 + kStretchMetres) return frame / 60.f;
        w.e.Frames(1);
    }
    return -1;
}

struct GroundCase {
    const char* ground;
    float grip, resistance, plough;
    float leastGain, mostGain; // how much quicker four-wheel drive is, as a share
};

class SurfaceDrive : public testing::TestWithParam<GroundCase> {};

TEST_P(SurfaceDrive, FromAStandstillFourWheelDriveGainsOnlyWhereTheGroundGripsBadly) {
    const GroundCase& c = GetParam();
    FlatGround rear, all; // each car stands in the stretch
    Stretch(rear, c.grip, c.resistance, c.plough, -10);
    Stretch(all, c.grip, c.resistance, c.plough, -10);
    const float twoWheel = SecondsOver(rear, DriveType::RearWheel);
    const float fourWheel = SecondsOver(all, DriveType::AllWheel);
    std::printf("%s: %.2f s with two-wheel drive, %.2f s with four\n", c.ground, twoWheel,
                fourWheel);
    ASSERT_GT(twoWheel, 0) << "two-wheel drive never got through";
    ASSERT_GT(fourWheel, 0);
    const float gain = 1 - fourWheel / twoWheel;
    EXPECT_GE(gain, c.leastGain);
    EXPECT_LE(gain, c.mostGain);
}

INSTANTIATE_TEST_SUITE_P(Grounds, SurfaceDrive,
                         testing::Values(GroundCase{"firm", 1, 0, 0, -0.05f, 0.05f},
                                         GroundCase{"mud", 0.22f, 0.12f, 0.0015f, 0.25f, 1}),
                         [](const auto& info) { return std::string(info.param.ground); });

TEST(SurfaceDriving, StandingWaterHoldsACarBack) {
    // Through 60 m of water to a car's axles, and the same without the water.
    auto through = [](bool water) {
        FlatGround w;
        SurfacePatch& ford = Stretch(w, 1, 0, 0, 5);
        ford.hasWater = water;
        ford.waterLevel = 0.35f;
        w.Seconds(1);
        w.controller().StartEngine();
        w.controller().control.throttle = 1;
        float deepest = 0, fastestKmh = 0;
        int frames = 0;
        for (; frames < 30 * 60 && w.position().z < 5 + kStretchMetres; ++frames) {
            w.e.Frames(1);
            for (WheelCollider* wheel : w.car.wheels)
                deepest = std::max(deepest, wheel->surface().waterDepth);
            fastestKmh = std::max(fastestKmh, w.controller().speedKmh());
        }
        return std::tuple{frames / 60.f, deepest, fastestKmh};
    };
    const auto [wetSeconds, wetDepth, wetKmh] = through(true);
    const auto [drySeconds, dryDepth, dryKmh] = through(false);
    std::printf("through the water %.2f s at up to %.0f km/h, dry %.2f s at up to %.0f km/h\n",
                wetSeconds, wetKmh, drySeconds, dryKmh);
    EXPECT_NEAR(wetDepth, 0.35f, 0.02f);
    EXPECT_EQ(dryDepth, 0);
    EXPECT_GT(wetSeconds, drySeconds * 1.25f);
    EXPECT_LT(wetKmh, dryKmh * 0.8f);
}

} // namespace

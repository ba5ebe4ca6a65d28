// The vehicle camera: cycling its views and where each one puts the camera.
#include "platform/vehicle/VehicleCamera.h"
#include "VehicleTestWorld.h"
#include "platform/render/Camera.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;
using namespace vehicle;

namespace {

struct CycleCase {
    bool chase, firstPerson, orbit;
    std::vector<int> views; // after each NextView, from the chase view
};

class VehicleCameraCycle : public ::testing::TestWithParam<CycleCase> {};

TEST_P(VehicleCameraCycle, NextViewStepsThroughTheEnabledViewsAndWraps) {
    testing_support::TestEngine e;
    auto& camera = e.scene().CreateObject("Camera").AddComponent<VehicleCamera>();
    camera.chaseEnabled = GetParam().chase;
    camera.firstPersonEnabled = GetParam().firstPerson;
    camera.orbitEnabled = GetParam().orbit;
    std::vector<int> seen;
    for (size_t i = 0; i < GetParam().views.size(); ++i) {
        camera.NextView();
        seen.push_back(camera.view());
    }
    EXPECT_EQ(seen, GetParam().views);
    EXPECT_NE(camera.gameObject().GetComponent<Camera>(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Cases, VehicleCameraCycle,
                         ::testing::Values(CycleCase{true, true, true, {1, 2, 0, 1}},
                                           CycleCase{true, false, true, {2, 0, 2}},
                                           CycleCase{true, false, false, {0, 0}}));

TEST(VehicleCamera, EachViewFramesTheCar) {
    vehicle_testing::FlatGround w;
    auto& camera = w.e.scene().CreateObject("Camera").AddComponent<VehicleCamera>();
    w.e.Frames(30);
    Vector3 car = w.position();
    Vector3 at = camera.transform().position();
    // Chase: behind (the car faces +z) and above, looking at it.
    EXPECT_NEAR(at.z, car.z - camera.chaseDistance, 0.1f);
    EXPECT_NEAR(at.y, car.y + camera.chaseHeight, 0.1f);
    EXPECT_GT(Vector3::Dot(camera.transform().forward(), (car - at).Normalized()), 0.95f);

    camera.NextView(); // first person: in the car, looking where it looks
    w.e.Frames(1);
    EXPECT_LT(Vector3::Distance(camera.transform().position(), car), 1.5f);
    EXPECT_GT(camera.transform().forward().z, 0.99f);

    camera.NextView(); // orbit: at the orbit distance, facing the car
    camera.ResetView();
    w.e.Frames(1);
    at = camera.transform().position();
    EXPECT_NEAR(Vector3::Distance(at, car), camera.orbitDistance, 0.05f);
    EXPECT_GT(Vector3::Dot(camera.transform().forward(), (car - at).Normalized()), 0.99f);
    EXPECT_LT(at.z, car.z); // reset puts it behind the car
}

TEST(VehicleCamera, OrbitTurnsWithADrag) {
    vehicle_testing::FlatGround w;
    auto& camera = w.e.scene().CreateObject("Camera").AddComponent<VehicleCamera>();
    camera.SetView(VehicleCamera::Orbit);
    camera.ResetView();
    w.e.Frames(2);
    float yaw = camera.orbitYaw;
    w.e->input().touches.push_back({0, {600, 300}, {40, 0}, Touch::Phase::Moved});
    w.e.Frames(1);
    w.e->input().touches.clear();
    w.e.Frames(30);
    EXPECT_GT(camera.orbitYaw, yaw + 5);
}

} // namespace

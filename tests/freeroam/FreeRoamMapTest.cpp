// The free-roam map and what stands on it: a map wider than a kilometre unlike the level maps,
// start points on its tracks, fuel stations that refill for free and come back, the drone that
// follows the car, the camera button's way to the drone, and the way back to the menu.
#include "FreeRoamFixture.h"

#include "flow/CoinRiward.h"
#include "flow/FuelStationFull.h"
#include "flow/QuadQupterController.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/TerrainCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/vehicle/VehicleCamera.h"
#include "scenes/freeroam/FreeRoamDesign.h"
#include "scenes/tracks/TrackRoute.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

using namespace kestrion;
using freeroam_test::FreeRoam;

namespace {

TEST(FreeRoamMap, OneLargeMapWithTracksStartsAndStations) {
    FreeRoam roam;
    scenes::FreeRoamDesign design = scenes::LoadFreeRoamDesign(*roam);
    EXPECT_GE(design.map.terrain.size(), 1000.f);
    EXPECT_GT(design.map.terrain.size(), scenes::LoadMapDesign(*roam, 0).terrain.size());
    EXPECT_GE(design.tracks.size(), 2u);
    EXPECT_GE(roam.manager->StartPoint.size(), 2u);
    EXPECT_GE(roam.FindAll<FuelStationFull>().size(), 3u);
    EXPECT_GE(roam.FindAll<CoinRiward>().size(), 20u);
    EXPECT_GE(design.puddles.size(), 1u);

    // Each loop closes on itself and every start point sits on the road of one of them.
    for (const scenes::TrackLine& line : design.tracks) {
        EXPECT_LT((line.points.front() - line.points.back()).Length(), 0.01f);
        for (size_t i = 1; i < line.points.size(); ++i)
            EXPECT_NEAR((line.points[i] - line.points[i - 1]).Length(), line.step, 0.2f);
    }
    std::vector<scenes::TrackRoute*> routes = roam.FindAll<scenes::TrackRoute>();
    ASSERT_EQ(routes.size(), design.tracks.size());
    for (auto& start : roam.manager->StartPoint) {
        engine::Vector3 p = start->position();
        float nearest = 1e9f;
        for (scenes::TrackRoute* route : routes)
            for (engine::Vector3 w : route->waypoints)
                nearest = std::min(nearest, engine::Vector3{p.x - w.x, 0, p.z - w.z}.Length());
        EXPECT_LT(nearest, 6.f) << start->gameObject().name;
    }
}

TEST(FreeRoamMap, TheCarStartsAtOneOfTheStartPoints) {
    std::set<std::string> used;
    for (uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
        FreeRoam roam([&](prefs::PrefStore&) {});
        (*roam).random().Seed(seed);
        roam.Enter();
        engine::Vector3 car = roam.manager->CurrentCar->transform().position();
        const engine::Transform* at = nullptr;
        for (auto& start : roam.manager->StartPoint)
            if ((start->position() - car).Length() < 1.5f) at = start.get();
        ASSERT_NE(at, nullptr) << seed;
        used.insert(at->gameObject().name);
        EXPECT_EQ((*roam).FindWithTag("Manager"), nullptr); // the overview went at the start
    }
    EXPECT_GE(used.size(), 2u); // random, not always the first
}

TEST(FreeRoamMap, AFuelStationRefillsForFreeAndComesBackAfter200Seconds) {
    FreeRoam roam([](prefs::PrefStore& p) {
        p.SetFloat(keys::Fuel_Value(0), 0);
        p.SetInt(keys::Coin, 0);
    });
    FuelStationFull& station = *roam.FindAll<FuelStationFull>().front();
    EXPECT_EQ(station.EnableTime, 200.f);
    EXPECT_EQ(station.FRM.get(), roam.manager);
    roam.manager->CurrentCar->GetComponent<engine::Rigidbody>()->SetKinematic(true);
    ASSERT_EQ(roam.EnterTrigger(station.gameObject()), "");
    EXPECT_FALSE(roam.manager->CurrentCar->GetComponent<engine::Rigidbody>()->isKinematic());
    EXPECT_TRUE(roam.manager->IsFullFuel);
    EXPECT_EQ(roam.Prefs().GetInt(keys::Coin), 0);
    EXPECT_TRUE(station.RiwardSound->isPlaying());
    auto* renderer = station.gameObject().GetComponent<engine::MeshRenderer>();
    auto* trigger = station.gameObject().GetComponent<engine::CapsuleCollider>();
    EXPECT_FALSE(renderer->enabled());
    EXPECT_FALSE(trigger->enabled());
    EXPECT_NE(roam.EnterTrigger(station.gameObject()), ""); // taken: nothing to enter
    ASSERT_TRUE(roam.RunUntilRefilled(1.0 / 60));
    EXPECT_GE(roam.StoredFuel(), 98.f);
    roam.manager->CurrentCar->GetComponent<engine::Rigidbody>()->SetKinematic(true);
    roam.RunGameSeconds(196, 1.0 / 3);
    EXPECT_FALSE(trigger->enabled());
    roam.RunGameSeconds(1.5, 1.0 / 3);
    EXPECT_TRUE(renderer->enabled());
    EXPECT_TRUE(trigger->enabled());
}

TEST(FreeRoamMap, TheDroneFollowsThreeSecondsBehindAndTheCameraButtonReachesIt) {
    FreeRoam roam;
    auto& drone = roam.Get<QuadQupterController>();
    engine::Transform& car = (*roam).FindWithTag("Player")->transform();
    engine::Vector3 offset = drone.offset;
    EXPECT_NEAR(offset.y, 16, 2); // as placed over the car, not wherever the car came from
    const engine::Vector3 hover = drone.transform().position();
    roam.Car().externalControl = true;
    roam.Car().control.throttle = 1;
    roam.RunGameSeconds(2.5);
    EXPECT_LT((drone.transform().position() - hover).Length(), 0.01f); // still waiting
    roam.RunGameSeconds(4);
    EXPECT_GT(roam.Car().speedKmh(), 10);
    // After the first three seconds: over the car at its offset on every frame, looking at it.
    EXPECT_LT((drone.transform().position() - (car.position() + offset)).Length(), 0.05f);
    engine::Vector3 look = drone.QuadCamera->transform().forward();
    engine::Vector3 toCar =
        (car.position() - drone.QuadCamera->transform().position()).Normalized();
    EXPECT_GT(engine::Vector3::Dot(look, toCar), 0.99f);

    auto& camera = roam.Get<vehicle::VehicleCamera>();
    std::vector<int> seen;
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(roam.Press("/FreeRoamCanvas/Hud/Buttons/CameraButton"));
        seen.push_back(drone.droneView() ? -1 : camera.view());
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, -1, 0, 1}));
    EXPECT_TRUE(roam.Press("/FreeRoamCanvas/Hud/Buttons/CameraButton"));
    EXPECT_TRUE(roam.Press("/FreeRoamCanvas/Hud/Buttons/CameraButton"));
    EXPECT_EQ(engine::Camera::Current((*roam).world()),
              drone.QuadCamera->GetComponent<engine::Camera>());
}

TEST(FreeRoamMap, LeavingDestroysTheCarContainerAndLoadsTheMenu) {
    FreeRoam roam;
    ASSERT_TRUE(roam.Press("/FreeRoamCanvas/Hud/BackToMenu"));
    ASSERT_TRUE(roam.RunUntilScene(1));
    roam.Frames(1);
    // Only the menu's own container is left.
    int containers = 0;
    (*roam).world().ForEachObject(
        [&](engine::GameObject& go) {
            containers += go.tag == "Cars";
            return true;
        },
        true);
    EXPECT_EQ(containers, 1);
    EXPECT_FALSE((*roam).Find("/MenuCanvas/Pages/HomePage/FreeRoamButton/NewBadge")->activeSelf());
}

} // namespace

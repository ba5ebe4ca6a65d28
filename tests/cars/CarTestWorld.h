// The game's car models in a headless world: built the way the menu scene builds them, on flat
// ground or on the vehicle kit's hilly test course.
#pragma once

#include "foundation/CarSportiManager.h"
#include "platform/physics/BoxCollider.h"
#include "platform/vehicle/CarController.h"
#include "platform/vehicle/DrivingBot.h"
#include "platform/vehicle/TestCourse.h"
#include "scenes/cars/CarFactory.h"
#include "support/TestEngine.h"

namespace cars_testing {

inline constexpr int kCars = scenes::kCarCount;

// One car in an active container at the world's origin.
struct CarWorld {
    explicit CarWorld(int carId) {
        container = &e.scene().CreateObject("Cars");
        car = &scenes::BuildCar(*container, carId);
        controller = car->GetComponent<vehicle::CarController>();
        record = car->GetComponent<kestrion::CarSportiManager>();
    }
    void Seconds(float s) { e.Frames(static_cast<int>(s * 60 + 0.5f)); }

    testing_support::TestEngine e;
    engine::GameObject* container = nullptr;
    engine::GameObject* car = nullptr;
    vehicle::CarController* controller = nullptr;
    kestrion::CarSportiManager* record = nullptr;
};

struct FlatGround : CarWorld {
    explicit FlatGround(int carId) : CarWorld(carId) {
        auto& ground = e.scene().CreateObject("Ground");
        ground.transform().SetPosition({0, -0.5f, 0});
        ground.AddComponent<engine::BoxCollider>().SetSize({10000, 1, 10000});
        car->transform().SetPosition({0, 0.1f, 0});
    }
};

// The bot drives the car once round the course, from the start back to it.
struct CourseLap : CarWorld {
    explicit CourseLap(int carId, uint32_t seed = 1) : CarWorld(carId) {
        vehicle::CourseLayout layout;
        layout.seed = seed;
        course = vehicle::BuildTestCourse(e.scene(), layout);
        controller->ResetTo(course.startPosition, course.startRotation);
        controller->StartEngine();
        bot = &car->AddComponent<vehicle::DrivingBot>();
        bot->waypoints = course.waypoints;
        bot->waypoints.push_back(course.waypoints.front());
    }
    // Game seconds to the finish, or -1 within the limit.
    float Drive(float limitSeconds) {
        for (int frame = 0; frame < limitSeconds * 60; ++frame) {
            if (bot->finished()) return static_cast<float>(frame) / 60.f;
            e.Frames(1);
        }
        return -1;
    }

    vehicle::TestCourse course;
    vehicle::DrivingBot* bot = nullptr;
};

} // namespace cars_testing

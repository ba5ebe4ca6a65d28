// A flat test ground with a stock test car on it, for the vehicle kit's tests.
#pragma once

#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/vehicle/CarAssembly.h"
#include "support/TestEngine.h"

namespace vehicle_testing {

class FlatGround {
public:
    explicit FlatGround(vehicle::CarTuning tuning = {}) {
        auto& ground = e.scene().CreateObject("Ground");
        ground.transform().SetPosition({0, -0.5f, 0});
        ground.AddComponent<engine::BoxCollider>().SetSize({10000, 1, 10000});
        car = vehicle::BuildTestCar(e.scene(), tuning);
        car.root->transform().SetPosition({0, 1, 0});
    }
    vehicle::CarController& controller() { return *car.controller; }
    engine::Rigidbody& body() { return *car.body; }
    engine::Vector3 position() { return car.root->transform().position(); }
    void Seconds(float s) { e.Frames(int(s * 60 + 0.5f)); }
    // Game seconds until the car first goes at least `kmh` (or -1 within `limit`).
    float SecondsTo(float kmh, float limit = 30) {
        for (int frame = 0; frame < limit * 60; ++frame) {
            if (controller().speedKmh() >= kmh) return frame / 60.f;
            e.Frames(1);
        }
        return -1;
    }

    testing_support::TestEngine e;
    vehicle::CarAssembly car;
};

} // namespace vehicle_testing

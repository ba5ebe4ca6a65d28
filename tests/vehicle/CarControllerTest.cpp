// The car controller on the real physics: standing still when it should, accelerating,
// topping out and braking, drive types, ride height, torque and steering.
#include "VehicleTestWorld.h"
#include "platform/vehicle/VehicleOptions.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace vehicle;
using vehicle_testing::FlatGround;

namespace {

// Drives cars on flat ground and compares their speed, gear, wheel torque and pose with what a
// driver would expect. Most tests follow one path: build a FlatGround, let the car settle, start
// the engine, set the control, let game time pass and then measure. A control stays as set until
// the test changes it, so a throttle pressed once is held through the steps that follow. Results
// that come out of the physics are checked against ranges, while gears and idle wheels are checked
// exactly.
TEST(CarController, SettlesOnItsWheelsAndStaysPutWithTheEngineOff) {
    FlatGround w;
    w.Seconds(2);
    Vector3 rest = w.position();
    EXPECT_EQ(w.controller().groundedWheels(), 4);
    // The body box stays clear of the ground: the wheels carry the car.
    EXPECT_GT(rest.y - CarTuning{}.chassisSize.y / 2, 0.1f);

    // The engine has not been started, so full throttle must give neither torque nor movement.
    w.controller().control.throttle = 1;
    w.Seconds(3);
    EXPECT_LT(w.controller().speedKmh(), 0.5f);
    EXPECT_LT(Vector3::Distance(w.position(), rest), 0.05f);
    EXPECT_EQ(w.car.wheels[2]->motorTorque(), 0);
}

TEST(CarController, FrozenCarDoesNotMoveWithTheEngineRunning) {
    FlatGround w;
    w.Seconds(1);
    w.body().SetKinematic(true);
    Vector3 frozen = w.position();
    w.controller().StartEngine();
    w.controller().control.throttle = 1;
    w.Seconds(3);
    // Exact equality holds because forces do not move a kinematic body, so there is no drift to
    // allow for.
    EXPECT_EQ(w.position(), frozen);
    EXPECT_EQ(w.body().velocity(), Vector3{});
    EXPECT_EQ(w.controller().speedKmh(), 0);

    w.body().SetKinematic(false); // the countdown's "GO"
    w.Seconds(2);
    EXPECT_GT(w.controller().speedKmh(), 15);
}

TEST(CarController, FullThrottleReachesATopSpeedAndTheBrakesStopIt) {
    FlatGround w;
    w.Seconds(1);
    w.controller().StartEngine();
    w.controller().control.throttle = 1;
    float toHundred = w.SecondsTo(100);
    EXPECT_GT(toHundred, 5.f);
    EXPECT_LT(toHundred, 9.f);
    w.Seconds(40);
    // Taken long after the sprint to 100 km/h; a second reading five seconds later must lie within
    // 3 km/h, which tells a top speed from a car still gaining.
    float top = w.controller().speedKmh();
    EXPECT_GT(top, 120);
    EXPECT_LT(top, 175);
    EXPECT_EQ(w.controller().gear(), w.controller().drivetrain().gearCount());
    w.Seconds(5);
    EXPECT_NEAR(w.controller().speedKmh(), top, 3); // levelled off
    EXPECT_LT(std::fabs(w.position().x), 1.f);      // straight on

    // Clearing the whole control releases the throttle too, so the brakes do not work against the
    // engine.
    w.controller().control = {};
    w.controller().control.brake = 1;
    // Stays -1 until the car is below 1 km/h, which also ends the loop. After 600 frames, 10 s,
    // the loop gives up and the check for a positive time fails.
    float stopped = -1;
    for (int frame = 0; frame < 10 * 60 && stopped < 0; ++frame) {
        w.e.Frames(1);
        if (w.controller().speedKmh() < 1) stopped = frame / 60.f;
    }
    EXPECT_GT(stopped, 0);
    // For example, from 160 km/h, or 44.4 m/s, stopping in 6.5 s takes 6.8 m/s², about 0.7 g.
    EXPECT_LT(stopped, 6.5f); // firm: better than 0.7 g from top speed
}

// Only the brake is held. Reverse is gear -1, and forwardSpeedKmh carries a sign, so driving
// backwards reads below zero.
TEST(CarController, HoldingTheBrakeAtAStandstillReversesWithTheAutomaticBox) {
    FlatGround w;
    w.Seconds(1);
    w.controller().StartEngine();
    w.controller().control.brake = 1;
    w.Seconds(3);
    EXPECT_EQ(w.controller().gear(), -1);
    EXPECT_LT(w.controller().forwardSpeedKmh(), -10);
}

TEST(CarController, ManualGearboxShiftsOnlyWhenAsked) {
    FlatGround w;
    w.e->Service<VehicleOptions>().automaticGearbox = false;
    w.Seconds(1);
    w.controller().StartEngine();
    w.controller().control.throttle = 1;
    w.Seconds(6);
    EXPECT_EQ(w.controller().gear(), 1);
    float firstGearTop = w.controller().speedKmh();
    // The field is a count of presses, not a flag: left at 1 over many steps it must cause one
    // shift, from gear 1 to 2, and not one shift per step.
    ++w.controller().control.gearUpPresses; // one press, left in the control for 4 s
    w.Seconds(4);
    EXPECT_EQ(w.controller().gear(), 2);
    EXPECT_GT(w.controller().speedKmh(), firstGearTop + 10);
    EXPECT_EQ(w.controller().control.gearUpPresses, 1u); // the car did not write it back
}

// frontDriven tells whether wheels 0 and 1, the front pair, should receive the same torque as the
// rear pair or none.
struct DriveCase {
    DriveType type;
    bool frontDriven;
};

class CarDriveType : public ::testing::TestWithParam<DriveCase> {};

TEST_P(CarDriveType, SendsTorqueToTheDrivenWheelsOnly) {
    FlatGround w;
    w.Seconds(1);
    w.controller().driveType = GetParam().type;
    w.controller().StartEngine();
    w.controller().control.throttle = 1;
    w.Seconds(0.5f);
    auto& wheels = w.car.wheels;
    EXPECT_GT(wheels[2]->motorTorque(), 0);
    EXPECT_FLOAT_EQ(wheels[2]->motorTorque(), wheels[3]->motorTorque());
    if (GetParam().frontDriven) {
        EXPECT_FLOAT_EQ(wheels[0]->motorTorque(), wheels[2]->motorTorque());
        EXPECT_FLOAT_EQ(wheels[1]->motorTorque(), wheels[2]->motorTorque());
    } else {
        EXPECT_EQ(wheels[0]->motorTorque(), 0);
        EXPECT_EQ(wheels[1]->motorTorque(), 0);
    }
    EXPECT_GT(w.controller().speedKmh(), 5);
}

INSTANTIATE_TEST_SUITE_P(RearAndAll, CarDriveType,
                         ::testing::Values(DriveCase{DriveType::RearWheel, false},
                                           DriveCase{DriveType::AllWheel, true}));

TEST(CarController, HigherTargetPositionSitsTheCarLower) {
    FlatGround w;
    // Works on the same car each time, so the two seconds are needed for the suspension to settle
    // at the new target before the height is read.
    auto heightAt = [&](float target) {
        for (WheelCollider* wheel : w.car.wheels)
            wheel->targetPosition = target;
        w.Seconds(2);
        return w.position().y;
    };
    // The initialisers run from left to right, so the car is lowered step by step from 0.1 to 1.
    float high = heightAt(0.1f), middle = heightAt(0.53f), low = heightAt(0.9f),
          lowest = heightAt(1.f);
    EXPECT_GT(high, middle + 0.05f);
    EXPECT_GT(middle, low + 0.05f);
    // Equality is allowed here, unlike above, because the suspension may already be at the end of
    // its travel at 0.9.
    EXPECT_GE(low, lowest);
    // Fully in, the car rests on its bump stops, not on its body.
    EXPECT_GT(lowest - CarTuning{}.chassisSize.y / 2, 0.05f);
    EXPECT_EQ(w.controller().groundedWheels(), 4);
}

TEST(CarController, MoreEngineTorqueGivesAQuickerSprint) {
    auto sprint = [](float torque) {
        CarTuning tuning;
        tuning.maxEngineTorque = torque;
        // Each sprint gets its own world, so both cars start from the same state and differ only
        // in torque.
        FlatGround w(tuning);
        w.Seconds(1);
        w.controller().StartEngine();
        w.controller().control.throttle = 1;
        return w.SecondsTo(60);
    };
    // 1150 * 1.1 * 1.2 is 1518, about 32 % more torque. The sprint must then be over a tenth
    // shorter: a stock time of 4 s would ask for less than 3.6 s.
    float stock = sprint(1150), upgraded = sprint(1150 * 1.1f * 1.2f);
    ASSERT_GT(stock, 0);
    EXPECT_LT(upgraded, stock * 0.9f);
}

TEST(CarController, SteeringRightTurnsTheCarRight) {
    FlatGround w;
    w.Seconds(1);
    w.controller().StartEngine();
    w.controller().control.throttle = 0.5f;
    w.Seconds(2);
    w.controller().control.steer = 1;
    w.Seconds(1);
    EXPECT_GT(w.car.wheels[0]->steerAngle(), 10);
    EXPECT_EQ(w.car.wheels[2]->steerAngle(), 0);
    EXPECT_GT(w.body().angularVelocity().y, 0.2f); // yaw to the right
    // The car sets off along +z, so a right turn carries it towards +x.
    EXPECT_GT(w.position().x, 0.5f);
}

TEST(CarController, ResetPutsARolledCarUprightAtRest) {
    FlatGround w;
    w.Seconds(1);
    w.car.root->transform().SetRotation(Quaternion::Euler(0, 0, 180));
    w.Seconds(2);
    // Makes sure the car is still on its roof after two seconds; otherwise the reset would have
    // nothing to put right.
    ASSERT_LT(w.car.root->transform().up().y, -0.5f);
    w.controller().ResetTo({10, 1, 5}, Quaternion::Euler(0, 90, 0));
    w.Seconds(2);
    EXPECT_GT(w.car.root->transform().up().y, 0.99f);
    EXPECT_NEAR(w.position().x, 10, 0.1f);
    // The yaw of 90 degrees given to ResetTo turns forward from +z to +x.
    EXPECT_NEAR(w.car.root->transform().forward().x, 1, 0.01f);
    EXPECT_LT(w.controller().speedKmh(), 0.5f);
    EXPECT_EQ(w.controller().groundedWheels(), 4);
}

// The controller is added before the Rigidbody on purpose: one that looked for its body only at
// the moment it was added would find none, and the kart would not drive.
TEST(CarController, DrivesWhenItsRigidbodyComesAfterIt) {
    testing_support::TestEngine e;
    auto& ground = e.scene().CreateObject("Ground");
    // A box one unit high centred at -0.5 puts the surface at y = 0.
    ground.transform().SetPosition({0, -0.5f, 0});
    ground.AddComponent<BoxCollider>().SetSize({500, 1, 500});
    auto& root = e.scene().CreateObject("Kart");
    root.transform().SetPosition({0, 0.8f, 0});
    auto& controller = root.AddComponent<CarController>();
    root.AddComponent<Rigidbody>().SetMass(400);
    root.CreateChild("Body").AddComponent<BoxCollider>().SetSize({1.2f, 0.3f, 2});
    Ref<WheelCollider>* slots[4] = {&controller.wheelFL, &controller.wheelFR, &controller.wheelRL,
                                    &controller.wheelRR};
    for (int i = 0; i < 4; ++i) {
        auto& mount = root.CreateChild("Wheel");
        // Follows the order of slots: an odd i is on the right and i below 2 is in front, so i = 2
        // gives (-0.6, -0.1, -0.8), the rear left wheel.
        mount.transform().SetLocalPosition({i % 2 ? 0.6f : -0.6f, -0.1f, i < 2 ? 0.8f : -0.8f});
        auto& wheel = mount.AddComponent<WheelCollider>();
        wheel.radius = 0.25f;
        wheel.spring = 15000;
        wheel.damper = 1500;
        *slots[i] = &wheel;
    }
    controller.StartEngine();
    controller.control.throttle = 1;
    e.Frames(120);
    EXPECT_EQ(controller.groundedWheels(), 4);
    EXPECT_GT(controller.speedKmh(), 10);
}

TEST(CarController, WheelModelsFollowTheWheels) {
    FlatGround w;
    w.Seconds(1);
    w.controller().StartEngine();
    w.controller().control.throttle = 1;
    w.Seconds(1);
    for (int i = 0; i < 4; ++i) {
        Vector3 position;
        Quaternion rotation;
        w.car.wheels[i]->GetWorldPose(position, rotation);
        EXPECT_TRUE(w.car.wheels[i]->isGrounded());
        EXPECT_NEAR(position.y, CarTuning{}.wheelRadius, 0.03f); // the tyre on the ground
        // The bound can be this tight because the model is compared with the collider's own pose,
        // not with a height the physics has to reach.
        EXPECT_LT(Vector3::Distance(w.car.wheelModels[i]->position(), position), 1e-4f);
    }
}

} // namespace

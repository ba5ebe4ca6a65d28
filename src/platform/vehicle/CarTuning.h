// A car's tuning as a plain value: body, wheels, suspension and drivetrain. Car builders fill
// one and hand it to AssembleCar, which applies it to the components in one place.
#pragma once

#include "platform/engine/Math.h"

#include <string>
#include <vector>

namespace vehicle {

// The kit's drive type values: engine torque to the rear wheels, or to all four.
enum class DriveType { RearWheel = 1, AllWheel = 2 };

struct DrivetrainTuning {
    float idleRpm = 900;
    float maxRpm = 6500; // the limiter cuts the torque here
    float shiftUpRpm = 5900;
    float shiftDownRpm = 2800;
    float launchRpm = 3200; // what a slipping clutch holds the engine at when pulling away
    // Drivetrain multipliers of the engine torque, first gear first.
    std::vector<float> gearRatios{2.9f, 2.0f, 1.5f, 1.17f, 0.93f};
    float reverseRatio = 2.9f;
    // Wheel speed to engine speed beyond the gear ratio: sets how fast each gear runs.
    float finalDriveRatio = 5.7f;
    float shiftSeconds = 0.2f;
    float boostFactor = 1.4f; // torque multiplier while boosting
};

struct CarTuning {
    std::string name = "Car";
    float massKg = 1350;
    // The body box around the car's origin: width, height, length in metres.
    engine::Vector3 chassisSize{1.8f, 0.75f, 4.1f};
    // Below the origin and a little forward: a low centre of mass keeps it on its wheels.
    engine::Vector3 centerOfMass{0, -0.35f, 0.1f};

    // Wheel mounts: the top of each wheel's travel, relative to the origin.
    float wheelBase = 2.6f;  // front axle to rear axle
    float trackWidth = 1.6f; // left wheel centre to right wheel centre
    float mountHeight = -0.2f;
    float wheelRadius = 0.37f;
    float wheelWidth = 0.27f;
    float suspensionDistance = 0.3f; // metres of travel
    float spring = 42000;            // N/m per wheel
    float damper = 4200;             // N s/m per wheel
    float targetPosition = 0.5f;     // rest point along the travel, 0 fully out .. 1 fully in
    float grip = 1.25f;              // tyre friction on dirt

    float maxEngineTorque = 1150; // drive torque at the wheels before the gear ratio, N m
    float brakeTorque = 1400;     // per wheel, N m
    float handbrakeTorque = 2500; // per rear wheel, N m
    float maxSteerAngle = 34;     // degrees at a standstill; less at speed
    float steerHelperAngular = 0.3f;
    float steerHelperLinear = 0.3f;
    DriveType driveType = DriveType::RearWheel;
    float dragArea = 1.3f; // drag coefficient times frontal area, m^2
    DrivetrainTuning drivetrain;
};

} // namespace vehicle

// Drives a car: a Rigidbody on the same object, four WheelColliders, and a Bullet raycast
// vehicle underneath. Each physics step it reads `control` (never writing it back), records
// it in its control ring, runs the drivetrain (engine speed,
// gears, boost), sends torque to the rear wheels or all four (drive type), brakes, steers
// (less at speed), and applies the two steering assists: `steerHelperAngular` holds the yaw
// rate to what the steering asks for, `steerHelperLinear` turns the velocity toward the
// heading; both are 0..1. A frozen (kinematic) body or a stopped engine gives no drive.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Transform.h"
#include "platform/vehicle/CarControl.h"
#include "platform/vehicle/CarTuning.h"
#include "platform/vehicle/ControlRing.h"
#include "platform/vehicle/Drivetrain.h"
#include "platform/vehicle/WheelCollider.h"

#include <array>
#include <memory>
#include <optional>

namespace engine {
class PhysicsWorld;
class Rigidbody;
} // namespace engine

namespace vehicle {

class RaycastVehicle;
struct VehicleOptions;

class CarController : public engine::Component {
    KES_COMPONENT(CarController, engine::Component)

public:
    CarController();
    ~CarController() override;

    // Written by whoever drives (TouchControls, the bot, a replay), read by the car only.
    CarControl control;
    // Set while a bot or script drives: TouchControls then leaves `control` alone.
    bool externalControl = false;

    float maxEngineTorque = 1150; // N m at the wheels before the gear ratio
    float brakeTorque = 1400;     // N m per wheel
    float handbrakeTorque = 2500; // N m per rear wheel
    float steerHelperAngular = 0.3f;
    float steerHelperLinear = 0.3f;
    float maxSteerAngle = 34; // degrees
    float dragArea = 1.3f;    // m^2
    DriveType driveType = DriveType::RearWheel;
    engine::Ref<WheelCollider> wheelFL, wheelFR, wheelRL, wheelRR;

    void StartEngine();
    void StopEngine();
    bool engineRunning() const { return engineRunning_; }
    float speedKmh() const;        // how fast, whichever way
    float forwardSpeedKmh() const; // negative when reversing
    float rpm() const { return drivetrain_.rpm(); }
    int gear() const { return drivetrain_.gear(); }
    Drivetrain& drivetrain() { return drivetrain_; }
    engine::Rigidbody* rigidbody() const;
    std::array<WheelCollider*, 4> wheels() const; // FL, FR, RL, RR; missing ones are null
    int groundedWheels() const;
    // How far the front wheels turn at full steer at a speed (steering narrows as it rises).
    float SteerLimitDegrees(float speedKmh) const;
    // Front axle to rear axle, from the wheel mounts (metres).
    float wheelBase() const;
    // The controls of the last fixed steps the car was driven in, by engine tick.
    const ControlRing& controlRecord() const { return record_; }
    ControlRing& controlRecord() { return record_; }

    // Puts the car at a pose at rest, wheels on their rest points: the way back after a roll.
    void ResetTo(engine::Vector3 position, engine::Quaternion rotation);
    // Back on its wheels where it is, keeping only its heading: upright, just above the ground
    // under its wheels. When that spot would leave it hung on something (a rock under its
    // belly, ground too uneven to stand on), the nearest clear spot a few metres round it.
    void ResetUpright();

    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void LateUpdate() override;

private:
    void AttachVehicle();
    bool StepDrive(float dt);
    bool MatchWheels();
    void SyncWheel(WheelCollider& wheel, int index, float massKg);
    void ApplySteeringAssists(float dt, float steerRadians);
    void PoseWheels();
    // Where the root goes to stand upright at `spot` with that heading, or none when the
    // ground there would not carry it on its wheels.
    std::optional<engine::Vector3> StandingPlace(engine::Vector3 spot, engine::Quaternion heading);

    std::unique_ptr<RaycastVehicle> vehicle_;
    std::array<WheelCollider*, 4> built_{}; // the wheels the vehicle was built with
    engine::PhysicsWorld* physics_ = nullptr;
    VehicleOptions* options_ = nullptr;
    Drivetrain drivetrain_;
    ControlRing record_;
    uint32_t gearUpSeen_ = 0, gearDownSeen_ = 0; // the shift counts already acted on
    bool engineRunning_ = false;
    bool attached_ = false;
    bool missingBodyLogged_ = false;
    float steerAngle_ = 0; // degrees, as the wheels are turned now
};

} // namespace vehicle

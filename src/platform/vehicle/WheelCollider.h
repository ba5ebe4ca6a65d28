// One wheel of a car: its suspension and tyre, on an object placed at the top of the wheel's
// travel under the car. Its settings are read at every physics step, so the garage can change
// them (ride height through targetPosition) while the car stands or drives. Drive, brake and
// steering come from its CarController, which also poses the visual wheel (`wheelModel`).
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Transform.h"
#include "platform/physics/GroundSurface.h"

namespace vehicle {

class CarController;

class WheelCollider : public engine::Component {
    KES_COMPONENT(WheelCollider, engine::Component)

public:
    float radius = 0.37f;
    float suspensionDistance = 0.3f; // metres of travel below the mount
    float spring = 42000;            // N/m
    float damper = 4200;             // N s/m
    // Where the wheel rests along its travel: 0 fully extended (the car sits high) .. 1 fully
    // compressed (the car sits low).
    float targetPosition = 0.5f;
    float grip = 1.25f;
    float width = 0.25f; // metres of tyre across: how much of it meets standing water
    engine::Ref<engine::Transform> wheelModel; // posed from this wheel each frame, if set

    // What the controller last did with this wheel.
    bool isGrounded() const { return grounded_; }
    float motorTorque() const { return motorTorque_; } // N m
    float brakeTorque() const { return brakeTorque_; } // N m
    float steerAngle() const { return steerAngle_; }   // degrees, positive to the right
    float rpm() const { return rpm_; }
    // Suspension length from the mount to the wheel centre, metres.
    float suspensionLength() const { return suspensionLength_; }
    // The ground it last stood on (firm and dry while it is off the ground).
    const engine::GroundSurface& surface() const { return surface_; }
    // The wheel's centre and orientation in the world (spin and steering included).
    void GetWorldPose(engine::Vector3& position, engine::Quaternion& rotation) const;
    CarController* car() const { return car_; }

private:
    friend class CarController;
    // True once after any setting changed since the last call: a sleeping car wakes for it.
    bool TakeSettingsChange();
    float synced_[6] = {};

    CarController* car_ = nullptr;
    int index_ = -1; // in the Bullet vehicle
    int slot_ = -1;  // 0 FL, 1 FR, 2 RL, 3 RR
    bool grounded_ = false;
    float motorTorque_ = 0, brakeTorque_ = 0, steerAngle_ = 0, rpm_ = 0;
    float suspensionLength_ = 0;
    engine::GroundSurface surface_;
    engine::Vector3 worldPosition_;
    engine::Quaternion worldRotation_;
    bool posed_ = false;
};

} // namespace vehicle

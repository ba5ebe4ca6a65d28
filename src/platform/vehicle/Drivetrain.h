// Engine speed, gears and the torque that reaches the driven wheels, apart from any physics:
// the car controller feeds it the car's speed and the driver's pedals each step.
#pragma once

#include "platform/vehicle/CarControl.h"
#include "platform/vehicle/CarTuning.h"

#include <utility>

namespace vehicle {

class Drivetrain {
public:
    explicit Drivetrain(DrivetrainTuning tuning = {}) { SetTuning(std::move(tuning)); }

    struct Pedals {
        float drive = 0; // toward the engaged gear's direction, 0..1
        float brake = 0; // 0..1
    };

    // Advances one step: the automatic box shifts, and the engine speed settles. Returns what
    // the pedals mean in the engaged gear.
    Pedals Step(float dt, float forwardSpeed, float wheelRadius, const CarControl& control,
                bool automatic, bool engineRunning);
    // A manual box's shifts: up from reverse goes to first, down from first to reverse.
    void ShiftUp();
    void ShiftDown();
    // Total torque for the driven wheels, signed along the car's forward axis.
    float WheelTorque(float drive, bool boost, float maxEngineTorque) const;

    int gear() const { return gear_; } // -1 reverse, 1.. forward
    float rpm() const { return rpm_; }
    bool shifting() const { return shiftTimer_ > 0; }
    int gearCount() const { return int(spec_.gearRatios.size()); }
    const DrivetrainTuning& tuning() const { return spec_; }
    void SetTuning(DrivetrainTuning tuning);
    // Back to first gear at idle, as after a reset.
    void Reset();

private:
    float Ratio() const;
    float TorqueCurve(float rpm) const;
    void ShiftTo(int gear);

    DrivetrainTuning spec_;
    int gear_ = 1;
    float rpm_ = 0;
    float wheelRpm_ = 0; // what the wheels would turn the engine at, clutch closed
    float shiftTimer_ = 0;
    bool running_ = false;
};

} // namespace vehicle

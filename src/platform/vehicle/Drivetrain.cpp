// Gearbox and engine speed. The automatic box shifts on engine speed taken from the wheels, and
// reverses when the brake is held at a standstill (then the pedals swap, as in arcade racers).
#include "platform/vehicle/Drivetrain.h"

#include <algorithm>
#include <cmath>

namespace vehicle {

namespace {
// Keeps the gear, the engine speed and a shift timer for one car. Step works in order: it runs the
// timer down, lets the automatic box pick a direction, maps the pedals, derives wheelRpm_ from
// road speed, eases rpm_ toward its target and last considers a gear change. WheelTorque reads the
// state Step left behind, so it belongs after Step.
constexpr float kStandstillKmh = 2.f;
constexpr float kPedalDown = 0.1f;
constexpr float kRpmPerRadPerSecond = 60.f / (2 * 3.14159265f);
constexpr float kRpmResponse = 10.f; // 1/s: how quickly the engine follows its target speed
} // namespace

void Drivetrain::SetTuning(DrivetrainTuning tuning) {
    spec_ = std::move(tuning);
    if (spec_.gearRatios.empty()) spec_.gearRatios = {1.f};
    gear_ = std::clamp(gear_, -1, gearCount());
    // Gear 0 does not exist here: the code knows only -1 and 1 upward.
    if (gear_ == 0) gear_ = 1;
}

void Drivetrain::Reset() {
    gear_ = 1;
    rpm_ = 0;
    shiftTimer_ = 0;
}

float Drivetrain::Ratio() const {
    if (gear_ < 0) return spec_.reverseRatio;
    return spec_.gearRatios[std::clamp(gear_, 1, gearCount()) - 1];
}

float Drivetrain::TorqueCurve(float rpm) const {
    // Fullest in the middle of the range, about two thirds at idle and at the limiter.
    float n = std::clamp(rpm / spec_.maxRpm, 0.f, 1.f);
    // The 0.95 stops the sine short of a half turn: the peak of 1 lies near 0.53 of maxRpm, and
    // maxRpm itself gives about 0.68.
    return 0.62f + 0.38f * std::sin(3.14159265f * 0.95f * n);
}

void Drivetrain::ShiftTo(int gear) {
    // Asking for the gear already engaged, as ShiftUp does in top gear, must not start the timer,
    // or torque would drop out for nothing.
    if (gear == gear_) return;
    gear_ = gear;
    shiftTimer_ = spec_.shiftSeconds;
}

void Drivetrain::ShiftUp() {
    ShiftTo(gear_ < 0 ? 1 : std::min(gear_ + 1, gearCount()));
}

void Drivetrain::ShiftDown() {
    ShiftTo(gear_ > 1 ? gear_ - 1 : -1);
}

Drivetrain::Pedals Drivetrain::Step(float dt, float forwardSpeed, float wheelRadius,
                                    const CarControl& control, bool automatic, bool engineRunning) {
    shiftTimer_ = std::max(0.f, shiftTimer_ - dt);
    running_ = engineRunning;
    const float kmh = forwardSpeed * 3.6f;
    if (automatic) {
        if (gear_ > 0 && control.brake > kPedalDown && control.throttle < kPedalDown &&
            kmh < kStandstillKmh)
            ShiftTo(-1);
        else if (gear_ < 0 && control.throttle > kPedalDown && control.brake < kPedalDown &&
                 kmh > -kStandstillKmh)
            ShiftTo(1);
    }

    Pedals pedals{control.throttle, control.brake};
    if (automatic && gear_ < 0) std::swap(pedals.drive, pedals.brake);
    if (!engineRunning) {
        rpm_ = std::max(0.f, rpm_ - rpm_ * std::min(1.f, dt * 3.f));
        wheelRpm_ = 0;
        return {0, pedals.brake};
    }

    wheelRpm_ = std::fabs(forwardSpeed / std::max(wheelRadius, 0.05f) * kRpmPerRadPerSecond *
                          Ratio() * spec_.finalDriveRatio);
    // Slipping clutch: keeps the engine between idle and launch speed when the wheels turn too
    // slowly to carry it.
    float clutch = spec_.idleRpm + pedals.drive * (spec_.launchRpm - spec_.idleRpm);
    float target = std::min(std::max(wheelRpm_, clutch), spec_.maxRpm * 1.02f);
    rpm_ += (target - rpm_) * std::min(1.f, dt * kRpmResponse);

    // Judged on wheelRpm_, not rpm_, so revving at a standstill causes no upshift. Waiting out the
    // timer keeps one change from running into the next.
    if (automatic && gear_ > 0 && !shifting()) {
        if (wheelRpm_ > spec_.shiftUpRpm && gear_ < gearCount())
            ShiftTo(gear_ + 1);
        else if (wheelRpm_ < spec_.shiftDownRpm && gear_ > 1)
            ShiftTo(gear_ - 1);
    }
    return pedals;
}

float Drivetrain::WheelTorque(float drive, bool boost, float maxEngineTorque) const {
    if (!running_ || shifting() || drive <= 0 || wheelRpm_ >= spec_.maxRpm) return 0;
    float torque = maxEngineTorque * TorqueCurve(rpm_) * Ratio() * std::min(drive, 1.f);
    if (boost) torque *= spec_.boostFactor;
    return gear_ < 0 ? -torque : torque;
}

} // namespace vehicle

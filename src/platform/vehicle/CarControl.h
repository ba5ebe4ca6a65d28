// What a driver asks of a car for the next physics steps. Every input source writes one (the
// keyboard, gamepad, on-screen controls and tilt through TouchControls, the driving bot,
// scripts, replays), and the car controller only reads it, at each fixed step.
#pragma once

#include <cstdint>

namespace vehicle {

struct CarControl {
    float throttle = 0;     // 0..1
    float brake = 0;        // 0..1; with the automatic gearbox, held at a standstill it reverses
    float steer = 0;        // -1 full left .. 1 full right
    bool handbrake = false; // locks the rear wheels and loosens their grip
    bool boost = false;     // extra engine torque while held
    // Shift requests of a manual gearbox: the driver counts its presses, and each change of a
    // count that the car sees asks for one shift. A request waits in the count until a step
    // reads it, so a press in a frame without a physics step is not lost.
    uint32_t gearUpPresses = 0;
    uint32_t gearDownPresses = 0;

    bool operator==(const CarControl&) const = default;
};

} // namespace vehicle

// What a driver asks of a car for the next physics steps. Every input source writes one (the
// keyboard, gamepad, on-screen controls and tilt through TouchControls, the driving bot,
// scripts, replays), and the car controller reads it at each fixed step.
#pragma once

namespace vehicle {

struct CarControl {
    float throttle = 0;     // 0..1
    float brake = 0;        // 0..1; with the automatic gearbox, held at a standstill it reverses
    float steer = 0;        // -1 full left .. 1 full right
    bool handbrake = false; // locks the rear wheels and loosens their grip
    bool boost = false;     // extra engine torque while held
    // One shift each; the controller clears a request when it takes it.
    bool gearUp = false;
    bool gearDown = false;
};

} // namespace vehicle

// The kit's global driving options, one set per engine: how the player steers and whether
// the gearbox shifts by itself. TouchControls sets them from the stored settings.
#pragma once

namespace engine {
class Engine;
}

namespace vehicle {

struct VehicleOptions {
    explicit VehicleOptions(engine::Engine&) {}

    bool useTilt = false;          // tilting the device steers
    bool useSteeringWheel = false; // the on-screen wheel steers (else the left/right buttons)
    float tiltSensitivity = 2.f;   // steer per g of sideways tilt
    bool automaticGearbox = true;
};

} // namespace vehicle

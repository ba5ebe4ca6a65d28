// Drives a car from recorded controls: at each fixed step it writes the control recorded for
// that tick (shifted by `tickShift`) into the car, as the driver who recorded it did. Steps
// with no recording leave the car's control as it is. A fresh engine that builds the same
// scene and replays from the same tick lands where the recording did.
#pragma once

#include "platform/engine/Component.h"
#include "platform/vehicle/CarController.h"
#include "platform/vehicle/ControlRing.h"

#include <cstdint>

namespace vehicle {

class ControlReplay : public engine::Component {
    KES_COMPONENT(ControlReplay, engine::Component)

public:
    engine::Ref<CarController> car; // the controller on this object when empty
    ControlRing recording{0};
    int64_t tickShift = 0; // added to the engine's tick to find the recorded one

    // Whether the last fixed step found a recorded control.
    bool playing() const { return playing_; }

    void Start() override;
    void FixedUpdate() override;
    void OnDisable() override;

private:
    bool playing_ = false;
};

} // namespace vehicle

// Writing recorded controls back into a car, one fixed step at a time.
#include "platform/vehicle/ControlReplay.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace vehicle {

// Each fixed step adds the shift to the engine's step count and looks that tick up; a hit
// overwrites the car's control and claims external control, which a gap in the recording does not
// release, only disabling does.
KES_REFLECT(ControlReplay) {
    t.Field("car", &ControlReplay::car);
    t.Field("tickShift", &ControlReplay::tickShift);
    t.Property<bool>("playing", [](ControlReplay& r) { return r.playing(); });
}

void ControlReplay::Start() {
    if (!car) car = gameObject().GetComponent<CarController>();
}

void ControlReplay::FixedUpdate() {
    CarController* c = car.get();
    playing_ = false;
    if (!c) return;
    int64_t tick = static_cast<int64_t>(engine().time().fixedStepCount) + tickShift;
    // A negative tick would wrap to a huge value in the unsigned cast below: step 5 with a shift
    // of -8 gives -3.
    if (tick < 0) return;
    if (auto control = recording.At(static_cast<uint64_t>(tick))) {
        c->externalControl = true;
        c->control = *control;
        playing_ = true;
    }
}

void ControlReplay::OnDisable() {
    if (CarController* c = car.get()) c->externalControl = false;
    playing_ = false;
}

} // namespace vehicle

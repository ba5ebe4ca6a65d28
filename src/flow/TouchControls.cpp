// The stored driving settings applied to the kit's options, and what the game's driving
// controls register for scripts and buttons.
#include "flow/TouchControls.h"

#include "foundation/ProfileKeys.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/PrefStore.h"
#include "platform/vehicle/VehicleOptions.h"

namespace kestrion {

namespace {
// Carries the stored driving settings over to the kit's options. Start first lets the base class
// list the cars, then ApplyStoredSettings runs the four Change methods, the last of which sets the
// drive on those cars. Sensitivity and gearbox are only read from the profile here, whereas
// ChangeController also writes the chosen steering back to it.
constexpr float kDefaultSensitivity = 2.f;
} // namespace

KES_REFLECT(TouchControls) {
    t.Handler("ChangeController", &TouchControls::ChangeController);
    t.Handler("ChangeSteerSensitivity", &TouchControls::ChangeSteerSensitivity);
    t.Handler("ChangeGear", &TouchControls::ChangeGear);
    t.Handler("ApplyStoredSettings", &TouchControls::ApplyStoredSettings);
    t.Handler("ChangeDifferential", &TouchControls::ChangeDifferential);
    t.Handler("SlowMotionMode", &TouchControls::SlowMotionMode);
    t.Handler("ChangeCamera", &TouchControls::ChangeCamera);
    t.Field("TwoDeferImage", &TouchControls::TwoDeferImage);
    t.Field("Defer", &TouchControls::Defer);
    t.Field("SlowMotionBtn", &TouchControls::SlowMotionBtn);
    t.Handler("RightTheCar", &TouchControls::RightTheCar);
    t.Property<bool>("CanRightTheCar", [](TouchControls& c) { return c.CanRightTheCar(); });
    t.Field("stuckSeconds", &TouchControls::stuckSeconds);
    t.Field("stuckMetres", &TouchControls::stuckMetres);
    t.Field("onItsSideDegrees", &TouchControls::onItsSideDegrees);
}

void TouchControls::Start() {
    Super::Start(); // the list of cars, which the drive acts on
    ApplyStoredSettings();
}

void TouchControls::ApplyStoredSettings() {
    // Index 3 asks for the stored choice instead of making a new one.
    ChangeController(3);
    ChangeSteerSensitivity();
    ChangeGear();
    ChangeDifferential(0);
}

void TouchControls::ChangeController(int index) {
    vehicle::VehicleOptions& o = options();
    prefs::PrefStore& p = engine().prefs();
    switch (index) {
    case 0:
    case 1:
    case 2:
        // Both flags come from the one index, so tilt and wheel can't both be on: 1 gives tilt
        // only, 2 the wheel only, and 0 clears both, which leaves the buttons.
        o.useTilt = index == 1;
        o.useSteeringWheel = index == 2;
        p.SetInt(keys::Controller, index);
        break;
    case 3:
        if (!p.HasKey(keys::Controller)) {
            p.SetInt(keys::Controller, 0);
        } else if (int stored = p.GetInt(keys::Controller); stored >= 0 && stored <= 2) {
            // Goes one level deep at most, because the range check lets through just 0 to 2; a
            // stored 3 would otherwise call itself without end.
            ChangeController(stored);
        }
        break;
    default:
        break;
    }
}

void TouchControls::ChangeSteerSensitivity() {
    options().tiltSensitivity = engine().prefs().GetFloat(keys::Sensor, kDefaultSensitivity);
}

void TouchControls::ChangeGear() {
    prefs::PrefStore& p = engine().prefs();
    // Presence is tested separately because a missing key means manual, while a stored 0 means
    // automatic.
    if (!p.HasKey(keys::GearSet)) {
        options().automaticGearbox = false;
        return;
    }
    int gearSet = p.GetInt(keys::GearSet);
    if (gearSet == 0) options().automaticGearbox = true;
    if (gearSet == 1) options().automaticGearbox = false;
}

} // namespace kestrion

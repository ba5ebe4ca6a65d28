// The game's driving controls: the kit's touch controls (steering, pedals, gears) with what
// the game adds to them. When it starts it applies the stored driving settings: the steering
// controller, the tilt sensitivity, the gearbox and the drive. It adds a four-wheel-drive
// switch that the profile remembers between runs, a slow-motion button and a camera button
// (TouchControlsDrive.cpp). Scripts and buttons reach all of it as `TouchControls`.
#pragma once

#include "platform/engine/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/vehicle/TouchControls.h"

namespace kestrion {

class TouchControls : public vehicle::TouchControls {
    KES_COMPONENT(TouchControls, vehicle::TouchControls)

public:
    // The drive light shows while four-wheel drive is engaged; `Defer` mirrors the stored
    // drive ("Defer" 2 = four-wheel drive) and is set only by the switch.
    engine::Ref<engine::Image> TwoDeferImage;
    bool Defer = false;
    engine::Ref<engine::Button> SlowMotionBtn; // hidden while slow motion and its cool-down run

    // The stored driving settings, in order: controller, sensitivity, gearbox, drive.
    void ApplyStoredSettings();
    // 0 buttons steer, 1 tilt steers, 2 the on-screen wheel steers; each stores "Controller".
    // 3 applies the stored "Controller" (or stores 0 when there is none).
    void ChangeController(int index);
    // Tilt sensitivity from "Sensor", 2.0 without one.
    void ChangeSteerSensitivity();
    // Automatic gearbox from "GearSet": 0 on, 1 off, other values leave it; none: off.
    void ChangeGear();

    // 0 applies the stored drive to every car; 1 toggles it, stores it and applies it.
    void ChangeDifferential(int index);
    // A moment of slow motion (0.7 s of game time at a fifth of the speed), then 7 s before
    // the button comes back.
    void SlowMotionMode();
    // The vehicle camera's next view.
    void ChangeCamera();

    void Start() override;

private:
    engine::Routine SlowMotion();
};

} // namespace kestrion

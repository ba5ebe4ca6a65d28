// The game's driving controls: the kit's touch controls (steering, pedals, gears) with what
// the game adds to them. When it starts it applies the stored driving settings: the steering
// controller, the tilt sensitivity, the gearbox and the drive. It adds a four-wheel-drive
// switch that the profile remembers between runs, a slow-motion button and a camera button
// (TouchControlsDrive.cpp), and a "right the car" action that puts a car on its side or stuck
// back on its wheels where it is (TouchControlsRighting.cpp). Scripts and buttons reach all of
// it as `TouchControls`.
#pragma once

#include "platform/engine/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/vehicle/TouchControls.h"

#include <unordered_map>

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

    // Every driven car that lies on its side or roof, or has not moved for `stuckSeconds`,
    // goes back on its wheels on the spot (or the nearest clear one). A car running normally
    // or frozen (a countdown, a result panel) is left alone.
    void RightTheCar();
    // Whether RightTheCar would act on some car now.
    bool CanRightTheCar() const;
    float stuckSeconds = 3;      // of game time without moving
    float stuckMetres = 0.5f;    // moving less than this is not moving
    float onItsSideDegrees = 60; // roof this far from straight up counts as on its side

    void Start() override;
    void Update() override;

private:
    engine::Routine SlowMotion();
    bool NeedsRighting(const vehicle::CarController& car) const;

    struct Stillness {
        engine::Vector3 anchor; // where it stood when it last moved
        double since = 0;       // game time it has stood there from
    };
    std::unordered_map<const vehicle::CarController*, Stillness> stillness_;
};

} // namespace kestrion

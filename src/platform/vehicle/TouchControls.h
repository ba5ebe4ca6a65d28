// The driving controls of a level scene, one per scene. Each frame it merges every input into
// one CarControl and hands it to the cars it drives:
//   keyboard  arrows or WASD steer, throttle and brake; Space handbrake; Left Shift boost;
//             Q / E gear down / up (a gamepad's shoulder buttons arrive as Q / E)
//   gamepad   axes "GamepadSteer" (-1..1), "GamepadThrottle", "GamepadBrake" (0..1),
//             "GamepadHandbrake", "GamepadBoost" (0 or 1), filled by the desktop backend
//   scripts   axes "throttle", "brake", "steer", "handbrake", "boost"
//   screen    the on-screen controls below (held while a touch is inside them), the tilt of
//             the device, or the on-screen steering wheel, as the kit's options say
// It keeps the list of every car controller in the scene and applies the stored driving
// settings first thing when it starts (ApplyStoredSettings).
// The game adds a four-wheel-drive switch remembered in the profile, a slow-motion button and
// a camera button (TouchControlsDrive.cpp).
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/vehicle/CarControl.h"
#include "platform/vehicle/CarController.h"

#include <vector>

namespace vehicle {

struct VehicleOptions;

class TouchControls : public engine::Component {
    KES_COMPONENT(TouchControls, engine::Component)

public:
    std::vector<engine::Ref<CarController>> carControllers;

    // On-screen controls (any may be left empty). Left/right show only while buttons steer,
    // the wheel only while it steers.
    engine::Ref<engine::RectTransform> gasButton, brakeButton, leftButton, rightButton;
    engine::Ref<engine::RectTransform> handbrakeButton, boostButton, gearUpButton, gearDownButton;
    engine::Ref<engine::RectTransform> steeringWheel;
    float steeringWheelLockDegrees = 180; // wheel turn for full steering
    float digitalSteerPerSecond = 4;      // how fast keys and buttons swing the steering

    // The stored driving settings, in order. Later features add their steps at the end.
    void ApplyStoredSettings();
    // 0 buttons steer, 1 tilt steers, 2 the on-screen wheel steers; each stores "Controller".
    // 3 applies the stored "Controller" (or stores 0 when there is none).
    void ChangeController(int index);
    // Tilt sensitivity from "Sensor", 2.0 without one.
    void ChangeSteerSensitivity();
    // Automatic gearbox from "GearSet": 0 on, 1 off, other values leave it; none: off.
    void ChangeGear();
    // Every car controller in the scene, active or not.
    void RefreshCarList();

    // What the player asks for this frame (before it goes to the cars).
    const CarControl& current() const { return current_; }
    float steeringWheelDegrees() const { return wheelDegrees_; }

    void Start() override;
    void Update() override;

    // The game's additions. The drive light shows while four-wheel drive is engaged; `Defer`
    // mirrors the stored drive ("Defer" 2 = four-wheel drive) and is set only by the switch.
    engine::Ref<engine::Image> TwoDeferImage;
    bool Defer = false;
    engine::Ref<engine::Button> SlowMotionBtn; // hidden while slow motion and its cool-down run

    // 0 applies the stored drive to every car; 1 toggles it, stores it and applies it.
    void ChangeDifferential(int index);
    // A moment of slow motion (0.7 s of game time at a fifth of the speed), then 7 s before
    // the button comes back.
    void SlowMotionMode();
    // The vehicle camera's next view.
    void ChangeCamera();

private:
    engine::Routine SlowMotion();
    VehicleOptions& options();
    void ReadInput(float dt);
    bool Held(const engine::Ref<engine::RectTransform>& control) const;
    bool Pressed(const engine::Ref<engine::RectTransform>& control) const;
    void UpdateSteeringWheel(float dt);
    void ShowSteeringControls();

    CarControl current_;
    float digitalSteer_ = 0;
    float wheelDegrees_ = 0;
    int wheelFinger_ = -1;
    float wheelGrabAngle_ = 0, wheelGrabDegrees_ = 0;
};

} // namespace vehicle

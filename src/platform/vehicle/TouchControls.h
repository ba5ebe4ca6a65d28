// The driving controls of a level scene, one per scene. Each frame it merges every input into
// one CarControl and hands it to the cars it drives:
//   keyboard  arrows or WASD steer, throttle and brake; Space handbrake; Left Shift boost;
//             Q / E gear down / up
//   gamepad   axes "GamepadSteer" (-1..1), "GamepadThrottle", "GamepadBrake" (0..1),
//             "GamepadHandbrake", "GamepadBoost" (0 or 1), filled by the desktop backend;
//             the shoulder buttons shift down / up
//   scripts   axes "throttle", "brake", "steer", "handbrake", "boost"
//   screen    the on-screen controls below (held while a touch is inside them and nothing
//             drawn over them takes it: an open panel keeps its touches), the tilt of the
//             device, or the on-screen steering wheel, as the kit's options say
// It keeps the list of every car controller in the scene, and reads the kit's global options
// (VehicleOptions) for how the player steers; the game decides those options.
#pragma once

#include "platform/engine/Component.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiRaycast.h"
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
    // Keys and buttons swing the steering more slowly as the car goes faster: at this speed
    // half as fast as at a standstill, at twice it a third, so a short tap at speed is a small
    // correction and not a swerve. Letting go still centres it quickly.
    float steerRampKmh = 40;

    // Every car controller in the scene, active or not.
    void RefreshCarList();

    // What the player asks for this frame (before it goes to the cars).
    const CarControl& current() const { return current_; }
    float steeringWheelDegrees() const { return wheelDegrees_; }

    void Start() override;
    void Update() override;

protected:
    VehicleOptions& options();

private:
    void ReadInput(float dt);
    float DrivenSpeedKmh() const;
    // The top-most interface object under each touch, found once a frame.
    void FindTouchTargets();
    // Whether the touch (an index into the input's touches) lands on the control rather than
    // on something drawn over it.
    bool Reaches(size_t touch, const engine::RectTransform& control) const;
    bool Held(const engine::Ref<engine::RectTransform>& control) const;
    bool Pressed(const engine::Ref<engine::RectTransform>& control) const;
    void UpdateSteeringWheel(float dt);
    void ShowSteeringControls();

    std::vector<engine::UiNode> uiNodes_; // this frame's interface, only while touched
    std::vector<int> touchTargets_;       // per touch: its index in uiNodes_, or -1
    CarControl current_;
    float digitalSteer_ = 0;
    float wheelDegrees_ = 0;
    uint32_t gearUps_ = 0, gearDowns_ = 0; // shift presses so far
    int wheelFinger_ = -1;
    float wheelGrabAngle_ = 0, wheelGrabDegrees_ = 0;
};

} // namespace vehicle

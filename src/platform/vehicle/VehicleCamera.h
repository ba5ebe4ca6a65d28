// The driving camera, on the scene's Camera object (it adds an engine::Camera if there is
// none): a chase view behind the car, a first-person view from the driver's seat, and an orbit
// view the player turns by dragging. NextView steps through the enabled views and wraps.
#pragma once

#include "platform/engine/Component.h"
#include "platform/vehicle/CarController.h"

namespace vehicle {

class VehicleCamera : public engine::Component {
    KES_COMPONENT(VehicleCamera, engine::Component)

public:
    enum View { Chase = 0, FirstPerson = 1, Orbit = 2 };
    static constexpr int kViewCount = 3;

    // The car to film; without one, the first active car controller in the scene.
    engine::Ref<CarController> target;
    bool chaseEnabled = true, firstPersonEnabled = true, orbitEnabled = true;

    float chaseDistance = 6.5f;
    float chaseHeight = 2.3f;
    float chaseLookHeight = 1.f;
    float chaseDamping = 6.f; // 1/s: how quickly it swings in behind the car

    // The driver's eyes in the car's frame: the car's own kEyePointName child where its model
    // has one (each body puts it clear of its own panels), else this offset.
    engine::Vector3 firstPersonOffset{-0.35f, 0.55f, 0.2f};
    static constexpr char kEyePointName[] = "EyePoint";
    static constexpr float kFirstPersonFieldOfView = 70.f; // vertical, degrees

    float orbitXSpeed = 0.5f; // degrees of yaw per pixel of drag (per metre of distance)
    float orbitYSpeed = 0.5f; // degrees of pitch per pixel of drag
    float orbitPitchMin = -10, orbitPitchMax = 80;
    float orbitDistance = 8;
    float orbitSmoothing = 5;      // 1/s: how quickly a flick dies away
    bool orbitReadsPointer = true; // off while someone else turns the orbit (photo mode)
    float orbitYaw = 0, orbitPitch = 15;

    int view() const { return view_; }
    void SetView(int view);
    bool ViewEnabled(int view) const;
    void NextView();
    // Snaps to the current view's pose at once (no smoothing), the orbit behind the car.
    void ResetView();

    void Awake() override;
    void LateUpdate() override;

private:
    CarController* Target();
    void PlaceChase(const engine::Transform& car, float dt);
    void PlaceFirstPerson(const engine::Transform& car);
    void PlaceOrbit(const engine::Transform& car, float dt);

    int view_ = Chase;
    bool snap_ = true;
    float yawVelocity_ = 0, pitchVelocity_ = 0;
};

} // namespace vehicle

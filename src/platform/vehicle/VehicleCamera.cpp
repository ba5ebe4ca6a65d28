// Camera views: where the camera goes each frame after the cars have moved.
#include "platform/vehicle/VehicleCamera.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>

namespace vehicle {

using engine::Quaternion;
using engine::Vector3;

namespace {
// Each LateUpdate finds the car and places the camera by the current view. Chase eases towards a
// point behind the car, first person is fixed to it, and orbit builds yaw and pitch from pointer
// drags. View changes, resets and large jumps set snap_, which makes the chase view skip its
// easing once; LateUpdate clears it after placing. With no car to film, the camera stays where it
// is and a pending snap waits.
constexpr float kSnapDistance = 50.f; // a car further than this from its camera was teleported
constexpr float kChaseFieldOfView = 60.f;

// The share of the remaining gap to close this frame. The exponential makes two half steps equal
// one whole step, so the easing does not depend on frame rate. Rate 6 at 1/60 s gives about 0.095.
float Smoothing(float rate, float dt) {
    return 1 - std::exp(-rate * dt);
}
} // namespace

KES_REFLECT(VehicleCamera) {
    t.Property<int>(
        "view", [](VehicleCamera& c) { return c.view(); },
        [](VehicleCamera& c, int v) { c.SetView(v); });
    t.Field("target", &VehicleCamera::target);
    t.Field("chaseEnabled", &VehicleCamera::chaseEnabled);
    t.Field("firstPersonEnabled", &VehicleCamera::firstPersonEnabled);
    t.Field("orbitEnabled", &VehicleCamera::orbitEnabled);
    t.Field("chaseDistance", &VehicleCamera::chaseDistance);
    t.Field("chaseHeight", &VehicleCamera::chaseHeight);
    t.Field("orbitXSpeed", &VehicleCamera::orbitXSpeed);
    t.Field("orbitYSpeed", &VehicleCamera::orbitYSpeed);
    t.Field("orbitPitchMin", &VehicleCamera::orbitPitchMin);
    t.Field("orbitPitchMax", &VehicleCamera::orbitPitchMax);
    t.Field("orbitDistance", &VehicleCamera::orbitDistance);
    t.Field("orbitSmoothing", &VehicleCamera::orbitSmoothing);
    t.Field("orbitReadsPointer", &VehicleCamera::orbitReadsPointer);
    t.Field("orbitYaw", &VehicleCamera::orbitYaw);
    t.Field("orbitPitch", &VehicleCamera::orbitPitch);
    t.Handler("NextView", &VehicleCamera::NextView);
    t.Handler("ResetView", &VehicleCamera::ResetView);
}

void VehicleCamera::Awake() {
    if (!gameObject().GetComponent<engine::Camera>()) gameObject().AddComponent<engine::Camera>();
}

bool VehicleCamera::ViewEnabled(int view) const {
    switch (view) {
    case Chase:
        return chaseEnabled;
    case FirstPerson:
        return firstPersonEnabled;
    case Orbit:
        return orbitEnabled;
    default:
        return false;
    }
}

// Setting the current view again does nothing, so repeated calls do not cause a snap. This does
// not ask ViewEnabled: a disabled view can still be chosen directly, and only NextView passes over
// it.
void VehicleCamera::SetView(int view) {
    if (view < 0 || view >= kViewCount || view == view_) return;
    view_ = view;
    snap_ = true;
}

void VehicleCamera::NextView() {
    // The last step comes back to the current view, so if no other view is enabled nothing
    // changes. From view 1 with orbit disabled it tries 2, skips it and takes 0.
    for (int step = 1; step <= kViewCount; ++step) {
        int next = (view_ + step) % kViewCount;
        if (ViewEnabled(next)) {
            SetView(next);
            return;
        }
    }
}

void VehicleCamera::ResetView() {
    snap_ = true;
    yawVelocity_ = pitchVelocity_ = 0;
    if (CarController* car = Target()) {
        Vector3 f = car->transform().forward();
        // Yaw is measured from +Z towards +X, so a car facing +X gives 90. The orbit offset points
        // along -Z, which puts the camera behind the car.
        orbitYaw = std::atan2(f.x, f.z) * engine::kRad2Deg;
    }
    // Clamped because the limits can be set so that they leave out 15.
    orbitPitch = std::clamp(15.f, orbitPitchMin, orbitPitchMax);
}

CarController* VehicleCamera::Target() {
    // A target that is gone or inactive is dropped here and replaced by the search below.
    if (CarController* car = target.get(); car && car->gameObject().activeInHierarchy()) return car;
    CarController* found = nullptr;
    engine().world().ForEachObject(
        [&](engine::GameObject& go) {
            found = go.GetComponent<CarController>();
            // Stopping at the first find is essential: found is overwritten for each object
            // visited, so going on would lose it. If there is no car, target ends up empty and the
            // next call searches again.
            return found == nullptr;
        },
        false);
    target = found; // keep it rather than search every frame
    return found;
}

void VehicleCamera::LateUpdate() {
    CarController* car = Target();
    if (!car) return;
    const engine::Transform& carTransform = car->transform();
    // Compares with last frame's camera position, before the camera is moved. The default chase
    // pose is about 6.9 m from the car, so 50 m means a jump. First person needs no snap, as it
    // never eases.
    if (Vector3::Distance(transform().position(), carTransform.position()) > kSnapDistance &&
        view_ != FirstPerson)
        snap_ = true;
    float dt = engine().time().deltaTime;
    switch (view_) {
    case Chase:
        PlaceChase(carTransform, dt);
        break;
    case FirstPerson:
        PlaceFirstPerson(carTransform);
        break;
    default:
        PlaceOrbit(carTransform, dt);
        break;
    }
    // Written every frame, so a field of view set elsewhere on this camera does not last.
    if (auto* camera = gameObject().GetComponent<engine::Camera>())
        camera->fieldOfView = view_ == FirstPerson ? kFirstPersonFieldOfView : kChaseFieldOfView;
    snap_ = false;
}

void VehicleCamera::PlaceChase(const engine::Transform& car, float dt) {
    Vector3 forward = car.forward();
    // Flattened so that the car's pitch on slopes does not swing the camera up or down.
    forward.y = 0;
    // A car standing on its nose or tail has almost no level direction left; world forward stands
    // in, as so short a vector gives no usable heading.
    forward = forward.Length() > 1e-3f ? forward.Normalized() : Vector3::Forward();
    Vector3 carPosition = car.position();
    Vector3 wanted = carPosition - forward * chaseDistance + Vector3{0, chaseHeight, 0};
    Vector3 position =
        snap_ ? wanted : Vector3::Lerp(transform().position(), wanted, Smoothing(chaseDamping, dt));
    transform().SetPosition(position);
    // Aims from the eased position, not the wanted one, so the car stays centred while the camera
    // lags behind.
    Vector3 look = carPosition + Vector3{0, chaseLookHeight, 0} - position;
    transform().SetRotation(Quaternion::LookRotation(look));
}

void VehicleCamera::PlaceFirstPerson(const engine::Transform& car) {
    const engine::Transform* eye = car.Find(kEyePointName);
    // The eye child gives only the position; the rotation is the car's own in both cases.
    transform().SetPosition(eye ? eye->position() : car.TransformPoint(firstPersonOffset));
    transform().SetRotation(car.rotation());
}

void VehicleCamera::PlaceOrbit(const engine::Transform& car, float dt) {
    const engine::Input& in = engine().input();
    if (orbitReadsPointer) {
        // One finger turns the orbit, and the mouse is read only when there is not exactly one
        // touch.
        if (in.touchCount() == 1) {
            engine::Vector2 d = in.GetTouch(0).deltaPosition;
            // These velocities are degrees per call. A 10 pixel drag at the defaults adds 0.5 * 10
            // * 8 * 0.02 = 0.8 degrees of yaw.
            yawVelocity_ += orbitXSpeed * d.x * orbitDistance * 0.02f;
            pitchVelocity_ += orbitYSpeed * d.y * 0.02f;
        } else if (in.GetMouseButton(0)) {
            yawVelocity_ += orbitXSpeed * in.GetAxis("Mouse X") * orbitDistance * 0.02f;
            pitchVelocity_ += orbitYSpeed * in.GetAxis("Mouse Y") * 0.02f;
        }
    }
    orbitYaw += yawVelocity_;
    orbitPitch = std::clamp(orbitPitch - pitchVelocity_, orbitPitchMin, orbitPitchMax);
    Quaternion rotation = Quaternion::Euler(orbitPitch, orbitYaw, 0);
    transform().SetRotation(rotation);
    // Backing away along the camera's own -Z keeps the car's origin in the middle of the view at
    // any yaw or pitch.
    transform().SetPosition(car.position() + rotation * Vector3{0, 0, -orbitDistance});
    // Capped at 1 so that a long frame stops the turn and cannot reverse it: 0.3 s at 5 would
    // otherwise give 1.5.
    float decay = engine::mathf::Clamp01(dt * orbitSmoothing);
    yawVelocity_ *= 1 - decay;
    pitchVelocity_ *= 1 - decay;
}

} // namespace vehicle

// The orbit step of photo mode and the rotation flag it reads one frame later.
#include "photo/PhotoOrbitCamera.h"

#include "foundation/RotateSpace.h"
#include "platform/engine/Engine.h"

#include <algorithm>

namespace kestrion {

// Turns drags into a yaw and pitch velocity, adds that to the vehicle camera's orbit angles and
// lets it fade frame by frame. Update steps the orbit first and tests the pointer afterwards, so a
// step uses the previous frame's isMoveing; swapping the two would let a press count in the frame
// it arrives.
KES_REFLECT(PhotoOrbitCamera) {
    t.Field("RCCCam", &PhotoOrbitCamera::RCCCam);
    t.Field("isMoveing", &PhotoOrbitCamera::isMoveing);
    t.Field("velocityX", &PhotoOrbitCamera::velocityX);
    t.Field("velocityY", &PhotoOrbitCamera::velocityY);
}

// The vehicle camera stops reading the pointer itself: this view decides when a drag counts.
void PhotoOrbitCamera::OnEnable() {
    // Clears what an earlier session left, so the view does not start out turning.
    velocityX = velocityY = 0;
    isMoveing = false;
    if (RCCCam) RCCCam->orbitReadsPointer = false;
}

void PhotoOrbitCamera::OnDisable() {
    if (RCCCam) RCCCam->orbitReadsPointer = true;
}

void PhotoOrbitCamera::Update() {
    if (RCCCam && RCCCam->view() == vehicle::VehicleCamera::Orbit) OrbitStep();
    isMoveing = PointerOverRotateSpace(engine());
}

void PhotoOrbitCamera::OrbitStep() {
    vehicle::VehicleCamera& view = *RCCCam;
    const engine::Input& input = engine().input();
    if (input.touchCount() == 1 && isMoveing) {
        engine::Vector2 d = input.GetTouch(0).deltaPosition;
        velocityX += view.orbitXSpeed * d.x * view.orbitDistance * 0.02f;
        velocityY += view.orbitYSpeed * d.y * 0.02f;
    } else if (input.GetMouseButton(0) && isMoveing) {
        velocityX += view.orbitXSpeed * input.GetAxis("Mouse X") * view.orbitDistance * 0.02f;
        velocityY += view.orbitYSpeed * input.GetAxis("Mouse Y") * 0.02f;
    }
    // Applied outside the drag branches, so the swing carries on after release.
    view.orbitYaw += velocityX;
    view.orbitPitch =
        ClampOrbitAngle(view.orbitPitch - velocityY, view.orbitPitchMin, view.orbitPitchMax);
    // A frame of 0.02 s with a smoothing of 5 gives t = 0.1 and keeps 90% of the velocity. The
    // upper clamp makes a very long frame stop the swing; a t above 1 would reverse it.
    float t = std::clamp(engine().time().deltaTime * view.orbitSmoothing, 0.f, 1.f);
    velocityX *= 1 - t;
    velocityY *= 1 - t;
}

} // namespace kestrion

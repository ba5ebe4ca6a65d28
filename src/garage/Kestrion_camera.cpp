// Orbit, swing decay, pinch zoom and the look-at mode of the garage camera.
#include "garage/Kestrion_camera.h"

#include "foundation/RotateSpace.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

#include <algorithm>
#include <cmath>

namespace kestrion {

// Turns pointer input into an orbit around the target, frame by frame. Update first refreshes
// isMoveing, which gates dragging and zooming, then moves the rig, then applies the zoom. Drags
// feed velocityX and velocityY, which turn the rig and fade, so the swing outlasts the finger.
// Zooming changes only GlobalDistance, which MoveCamera copies into distance, so a pinch shows on
// the next frame. In look-at mode Cam is then turned toward the target.
KES_REFLECT(Kestrion_camera) {
    using C = Kestrion_camera;
    t.Field("target", &C::target);
    t.Field("distance", &C::distance);
    t.Field("xSpeed", &C::xSpeed);
    t.Field("ySpeed", &C::ySpeed);
    t.Field("yMinLimit", &C::yMinLimit);
    t.Field("yMaxLimit", &C::yMaxLimit);
    t.Field("distanceMin", &C::distanceMin);
    t.Field("distanceMax", &C::distanceMax);
    t.Field("smoothTime", &C::smoothTime);
    t.Field("rotationYAxis", &C::rotationYAxis);
    t.Field("rotationXAxis", &C::rotationXAxis);
    t.Field("velocityX", &C::velocityX);
    t.Field("velocityY", &C::velocityY);
    t.Field("GlobalDistance", &C::GlobalDistance);
    t.Field("ZoomSpeed", &C::ZoomSpeed);
    t.Field("isMoveing", &C::isMoveing);
    t.Field("DistanceSmooth", &C::DistanceSmooth);
    t.Field("X_Smooth", &C::X_Smooth);
    t.Field("Y_Smooth", &C::Y_Smooth);
    t.Field("height", &C::height);
    t.Field("rotX", &C::rotX);
    t.Field("speed", &C::speed);
    t.Field("desiredDistance", &C::desiredDistance);
    t.Field("velDistance", &C::velDistance);
    t.Field("desiredPosition", &C::desiredPosition);
    t.Field("velX", &C::velX);
    t.Field("velY", &C::velY);
    t.Field("velZ", &C::velZ);
    t.Field("position", &C::position);
    t.Field("maxSpeed", &C::maxSpeed);
    t.Field("timeToAutoRotate", &C::timeToAutoRotate);
    t.Field("w8timeToAutoRotate", &C::w8timeToAutoRotate);
    t.Field("autoRote", &C::autoRote);
    t.Field("CurrentLerpTime", &C::CurrentLerpTime);
    t.Field("LerpTime", &C::LerpTime);
    t.Field("PosId", &C::PosId);
    t.Field("poosBool", &C::poosBool);
    t.Field("speeds", &C::speeds);
    t.Field("perc2", &C::perc2);
    t.Field("perc", &C::perc);
    t.Field("Cam", &C::Cam);
    t.Field("wheelPinchPixels", &C::wheelPinchPixels);
    t.Handler("SportiCameraMNg", &C::SportiCameraMNg);
    t.Handler("SportiCameraBackbtn", &C::SportiCameraBackbtn);
}

namespace {

// A critically damped spring toward a goal (the smoothing of UpdatePosition).
float SmoothDamp(float current, float goal, float& velocity, float smoothTime, float dt) {
    // Keeps the division below defined: X_Smooth and Y_Smooth start at 0, which then means
    // reaching the goal almost within one frame.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.f / smoothTime;
    float x = omega * dt;
    float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - goal;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    return goal + (change + temp) * decay;
}

} // namespace

// Takes over the angles the rig was placed with, so the first orbit step does not make the view
// jump.
void Kestrion_camera::Start() {
    distance = GlobalDistance;
    engine::Vector3 angles = transform().eulerAngles();
    rotationYAxis = angles.y;
    rotationXAxis = angles.x;
}

void Kestrion_camera::Update() {
    CheckIsMoving();
    MoveCamera();
    CheckMultiTouchToSetDistance();
    if (poosBool == 1) {
        // The timer stops at LerpTime, so perc ends at 1: with LerpTime 5, two seconds give 0.4. A
        // LerpTime of 0 counts as finished.
        CurrentLerpTime = std::min(CurrentLerpTime + engine().time().deltaTime, LerpTime);
        perc = LerpTime > 0 ? CurrentLerpTime / LerpTime : 1.f;
        if (Cam && target)
            Cam->SetRotation(
                engine::Quaternion::LookRotation(target->position() - Cam->position()));
    }
}

// Each call restarts the timer, even when the mode is already on.
void Kestrion_camera::SportiCameraMNg(int poss) {
    CurrentLerpTime = 0;
    PosId = poss;
    poosBool = 1;
}

// Only stops the turning; Cam keeps the rotation it had last.
void Kestrion_camera::SportiCameraBackbtn() {
    poosBool = 0;
    CurrentLerpTime = 0;
}

void Kestrion_camera::CheckIsMoving() {
    isMoveing = PointerOverRotateSpace(engine());
}

void Kestrion_camera::MoveCamera() {
    // With the counter at 0 or below, the whole step is skipped: the pose, distance and remaining
    // swing stay as they are.
    if (timeToAutoRotate <= 0 || !target) return;
    const engine::Input& input = engine().input();
    if (input.touchCount() == 1 && isMoveing) {
        engine::Vector2 d = input.GetTouch(0).deltaPosition;
        // Sideways drags gain with the radius, vertical ones do not. With both speeds at 20 and a
        // distance of 5, a 5 pixel move adds 10 to velocityX but 2 to velocityY.
        velocityX += xSpeed * d.x * distance * 0.02f;
        velocityY += ySpeed * d.y * 0.02f;
    } else if (input.GetMouseButton(0) && isMoveing) {
        velocityX += xSpeed * input.GetAxis("Mouse X") * distance * 0.02f;
        velocityY += ySpeed * input.GetAxis("Mouse Y") * 0.02f;
    }
    // The velocities are degrees per frame. Yaw turns without limit; pitch is subtracted, so an
    // upward drag lowers it, and is held between its limits.
    rotationYAxis += velocityX;
    rotationXAxis = ClampAngle(rotationXAxis - velocityY, yMinLimit, yMaxLimit);
    distance = GlobalDistance;
    engine::Quaternion q = engine::Quaternion::Euler(rotationXAxis, rotationYAxis, 0);
    transform().SetRotation(q);
    // Starts `distance` behind the origin, turns that point with the camera's own rotation and
    // then moves it to the target, so the target stays straight ahead.
    transform().SetPosition(q * engine::Vector3{0, 0, -distance} + target->position());
    // At 0.02 s per frame and smoothTime 2, 4% of the swing is lost each frame. The clamp makes a
    // frame of half a second or longer stop the swing instead of reversing it.
    float t = std::clamp(engine().time().deltaTime * smoothTime, 0.f, 1.f);
    velocityX *= 1 - t;
    velocityY *= 1 - t;
}

// A positive value, fingers closing, moves the camera farther away: 100 pixels at ZoomSpeed 1 and
// 0.02 s add 2. The limits are applied only here, so the starting GlobalDistance is not held to
// them.
void Kestrion_camera::Zoom(float gapShrinkPixels) {
    GlobalDistance += gapShrinkPixels * ZoomSpeed * engine().time().deltaTime;
    if (GlobalDistance > distanceMax) GlobalDistance = distanceMax;
    if (GlobalDistance < distanceMin) GlobalDistance = distanceMin;
}

void Kestrion_camera::CheckMultiTouchToSetDistance() {
    const engine::Input& input = engine().input();
    if (input.touchCount() == 2 && isMoveing) {
        const engine::Touch& a = input.GetTouch(0);
        const engine::Touch& b = input.GetTouch(1);
        // Taking each finger's movement off its position gives the previous gap. A gap going from
        // 200 to 150 pixels passes 50 to Zoom.
        float before = ((a.position - a.deltaPosition) - (b.position - b.deltaPosition)).Length();
        float now = (a.position - b.position).Length();
        Zoom(before - now);
    } else if (input.touchCount() == 0 && input.scrollDelta != 0 && isMoveing) {
        // The wheel away from the player moves nearer, as spreading the fingers does.
        Zoom(-input.scrollDelta * wheelPinchPixels);
    }
}

// Reads the angles again at the moment of the press, so that a drag continues from the rig's
// actual pose.
void Kestrion_camera::InitMoveCamera() {
    if (engine().input().GetMouseButtonDown(0) && isMoveing) {
        engine::Vector3 angles = transform().eulerAngles();
        rotationYAxis = angles.y;
        rotationXAxis = angles.x;
    }
}

void Kestrion_camera::AutoRotate() {
    if (!target) return;
    if (engine().input().GetMouseButton(0) && isMoveing) {
        autoRote = false;
        // Touching the area starts the wait again. The same counter gates MoveCamera: above 0 the
        // drag orbit runs, after that the automatic rotation.
        timeToAutoRotate = w8timeToAutoRotate;
    }
    float dt = engine().time().deltaTime;
    if (timeToAutoRotate > 0) {
        timeToAutoRotate -= dt;
        return;
    }
    // Runs once per automatic phase: it starts from the current pose at speed 0, so the rotation
    // begins without a jump.
    if (!autoRote) {
        engine::Vector3 angles = transform().eulerAngles();
        rotX = angles.y;
        height = angles.x;
        speed = 0;
        autoRote = true;
    }
    // Speed grows by 1 per second, so with maxSpeed 4 it is full after four seconds.
    speed = std::min(speed + dt, maxSpeed);
    rotX += engine().time().fixedDeltaTime * speed;
    desiredPosition = CalculatePosition(height, rotX, distance);
}

void Kestrion_camera::AngleCalc() {
    rotX += engine().time().fixedDeltaTime * speed;
}

void Kestrion_camera::CalculateDesiredPosition() {
    desiredPosition = CalculatePosition(height, rotX, distance);
}

// Orbits the world origin when there is no target. The parameter `distance` hides the field of
// that name, so the caller must pass the radius.
engine::Vector3 Kestrion_camera::CalculatePosition(float rotationX, float rotationY,
                                                   float distance) const {
    engine::Vector3 around = target ? target->position() : engine::Vector3{};
    return around +
           engine::Quaternion::Euler(rotationX, rotationY, 0) * engine::Vector3{0, 0, -distance};
}

// Works from the stored `position`, not from the transform, and carries a velocity per axis from
// call to call.
void Kestrion_camera::UpdatePosition() {
    float dt = engine().time().deltaTime;
    position.x = SmoothDamp(position.x, desiredPosition.x, velX, X_Smooth, dt);
    position.y = SmoothDamp(position.y, desiredPosition.y, velY, Y_Smooth, dt);
    // Depth shares X_Smooth, so the horizontal movement is equally smooth in both directions; only
    // height has its own time.
    position.z = SmoothDamp(position.z, desiredPosition.z, velZ, X_Smooth, dt);
    transform().SetPosition(position);
    if (target)
        transform().SetRotation(engine::Quaternion::LookRotation(target->position() - position));
}

float Kestrion_camera::ClampAngle(float angle, float min, float max) {
    return ClampOrbitAngle(angle, min, max);
}

} // namespace kestrion

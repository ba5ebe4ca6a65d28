// The garage's orbit camera, on the camera rig: one finger (or the mouse) dragged over the
// "RotateSpace" area swings it about the car and up or down, the swing fading out after the
// finger lifts; two fingers pinching over the area move it nearer or farther, as the mouse
// wheel does on the desktop. A look-at mode turns a second camera toward the same target.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Transform.h"

namespace kestrion {

class Kestrion_camera : public engine::Component {
    KES_COMPONENT(Kestrion_camera, engine::Component)

public:
    engine::Ref<engine::Transform> target; // the car
    float distance = 2;                    // orbit radius of this frame
    float xSpeed = 20, ySpeed = 20;        // drag gains
    float yMinLimit = -90, yMaxLimit = 90; // pitch limits, degrees
    float distanceMin = 10, distanceMax = 10;
    float smoothTime = 2; // swing decay per second
    float rotationYAxis = 0, rotationXAxis = 0;
    float velocityX = 0, velocityY = 0;
    float GlobalDistance = 5; // the radius pinching changes
    float ZoomSpeed = 1;
    bool isMoveing = false; // the pointer is over the rotation area
    float DistanceSmooth = 0.05f;
    float X_Smooth = 0, Y_Smooth = 0;
    float height = 35, rotX = 0, speed = 80; // automatic rotation
    float desiredDistance = 0, velDistance = 0;
    engine::Vector3 desiredPosition;
    float velX = 0, velY = 0, velZ = 0;
    engine::Vector3 position;
    float maxSpeed = 4;
    float timeToAutoRotate = 2; // the drag orbit runs only while above 0
    float w8timeToAutoRotate = 3;
    bool autoRote = false;
    float CurrentLerpTime = 0, LerpTime = 5;
    int PosId = 0;
    int poosBool = 0; // 1: look-at mode on
    float speeds = 30, perc2 = 0, perc = 0;
    engine::Ref<engine::Transform> Cam; // the camera the look-at mode turns
    // Desktop: one wheel step zooms as a pinch of this many pixels would.
    float wheelPinchPixels = 40;

    void Start() override;
    void Update() override;

    void SportiCameraMNg(int poss);
    void SportiCameraBackbtn();

    void CheckIsMoving();
    void MoveCamera();
    void CheckMultiTouchToSetDistance();
    void InitMoveCamera();
    void AutoRotate();
    void AngleCalc();
    void CalculateDesiredPosition();
    void UpdatePosition();

    static float ClampAngle(float angle, float min, float max);
    engine::Vector3 CalculatePosition(float rotationX, float rotationY, float distance) const;

private:
    void Zoom(float gapShrinkPixels);
    void LookAtTarget();
};

} // namespace kestrion

// Photo mode's orbit view, on the vehicle camera: a drag (one finger, or the mouse with its
// button held) turns the camera about the car only while the pointer lay over the photo
// panel's "RotateSpace" area in the frame before, so the panel's own controls never turn it;
// the swing fades out after the drag, and there is no pinch zoom. Speeds, pitch limits, the
// distance and the smoothing are the vehicle camera's orbit settings, and the camera keeps
// placing itself from the yaw and pitch this turns. On only while photo mode is up.
#pragma once

#include "platform/engine/Component.h"
#include "platform/vehicle/VehicleCamera.h"

namespace kestrion {

class PhotoOrbitCamera : public engine::Component {
    KES_COMPONENT(PhotoOrbitCamera, engine::Component)

public:
    engine::Ref<vehicle::VehicleCamera> RCCCam;
    bool isMoveing = false; // the rotation flag: the pointer was over the area
    float velocityX = 0;    // yaw added per frame
    float velocityY = 0;    // pitch removed per frame

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // One frame's orbit step with the rotation flag as it stands.
    void OrbitStep();
};

} // namespace kestrion

// The drone over free roam: it hovers at the offset it had from the car at the start, follows
// the car three seconds behind, and its camera keeps looking at the car. The driving
// interface's camera button steps through the car's views and then the drone's.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/vehicle/VehicleCamera.h"

namespace kestrion {

class QuadQupterController : public engine::Component {
    KES_COMPONENT(QuadQupterController, engine::Component)

public:
    static constexpr double kFollowDelaySeconds = 3;

    engine::Ref<engine::GameObject> QuadCamera;
    engine::Vector3 offset;
    // The car's own camera, whose views come before the drone's.
    engine::Ref<vehicle::VehicleCamera> CarCamera;

    void Start() override;
    void LateUpdate() override;

    // The next view: the car camera's views in turn, then the drone, then the chase view again.
    void ChangeCamera();
    bool droneView() const;
    // The drone's camera on or off, the car's camera left as it is.
    void SetDroneView(bool on);

private:
    engine::Routine FollowLater();
    engine::GameObject* Player() const;
};

} // namespace kestrion

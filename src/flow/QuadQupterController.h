// The drone over free roam: it hovers at the offset it had from the car at the start, follows
// the car three seconds behind, and its camera keeps looking at the car. The driving
// interface's camera button steps through the car's views and then the drone's.
// The follow is "every frame, a wait of 3 s and then a move to where the car is then": from 3 s
// after the drone goes live it moves with the car on every frame, which is kept as the time
// the following begins rather than as a new waiting routine each frame.
#pragma once

#include "platform/engine/Component.h"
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

    void OnEnable() override;
    void Start() override;
    void LateUpdate() override;

    // The next view: the car camera's views in turn, then the drone, then the chase view again.
    void ChangeCamera();
    bool droneView() const;
    // The drone's camera on or off, the car's camera left as it is.
    void SetDroneView(bool on);

private:
    // The object tagged "Player", kept while it stays so.
    engine::GameObject* Player();

    engine::Ref<engine::GameObject> player_;
    double followFrom_ = -1; // game time the following begins; -1 until the first frame
};

} // namespace kestrion

// The drone's follow, its look at the car and the camera switch.
#include "flow/QuadQupterController.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"

namespace kestrion {

// Keeps the drone at a fixed offset from the object tagged "Player", aims its camera at that
// object and lets one button step through the car's views and then the drone's. Start measures the
// offset that LateUpdate later adds to the player's position. The drone's view has no flag of its
// own: it is on exactly while the camera component on QuadCamera is enabled.
KES_REFLECT(QuadQupterController) {
    t.Field("QuadCamera", &QuadQupterController::QuadCamera);
    t.Field("offset", &QuadQupterController::offset);
    t.Field("CarCamera", &QuadQupterController::CarCamera);
    t.Property<bool>("droneView", [](QuadQupterController& q) { return q.droneView(); });
    t.Handler("ChangeCamera", &QuadQupterController::ChangeCamera);
}

// Looks the tag up again once the kept object is gone, inactive or retagged. The result can be
// null, so callers check it.
engine::GameObject* QuadQupterController::Player() {
    engine::GameObject* kept = player_.get();
    if (!kept || !kept->activeInHierarchy() || kept->tag != "Player") {
        kept = engine().FindWithTag("Player");
        player_ = kept;
    }
    return kept;
}

void QuadQupterController::OnEnable() {
    followFrom_ = -1; // an inactive drone's waits ended with it
}

void QuadQupterController::Start() {
    if (engine::GameObject* player = Player())
        offset = transform().position() - player->transform().position();
}

void QuadQupterController::LateUpdate() {
    engine::GameObject* player = Player();
    if (!player) return;
    const double now = engine().time().time;
    // The first frame with a player only sets the time: at 10 s it becomes 13, and the drone stays
    // put until then.
    if (followFrom_ < 0)
        followFrom_ = now + kFollowDelaySeconds;
    else if (now >= followFrom_)
        transform().SetPosition(player->transform().position() + offset);
    if (QuadCamera) {
        engine::Transform& camera = QuadCamera->transform();
        engine::Vector3 toCar = player->transform().position() - camera.position();
        if (toCar.Length() > 1e-3f) camera.SetRotation(engine::Quaternion::LookRotation(toCar));
    }
}

bool QuadQupterController::droneView() const {
    engine::Camera* camera = QuadCamera ? QuadCamera->GetComponent<engine::Camera>() : nullptr;
    return camera && camera->enabled();
}

void QuadQupterController::SetDroneView(bool on) {
    if (QuadCamera)
        if (auto* camera = QuadCamera->GetComponent<engine::Camera>()) camera->SetEnabled(on);
}

void QuadQupterController::ChangeCamera() {
    vehicle::VehicleCamera* car = CarCamera.get();
    if (droneView()) {
        SetDroneView(false);
        if (car) {
            car->SetView(vehicle::VehicleCamera::Chase);
            car->ResetView();
        }
        return;
    }
    // The last enabled view of the car's camera hands over to the drone.
    int last = -1;
    // With views 0, 1 and 3 enabled, last ends as 3, and the press made in view 3 brings in the
    // drone. It stays -1 without a car camera.
    for (int v = 0; car && v < vehicle::VehicleCamera::kViewCount; ++v)
        if (car->ViewEnabled(v)) last = v;
    if (!car || car->view() == last)
        SetDroneView(true);
    else
        car->NextView();
}

} // namespace kestrion

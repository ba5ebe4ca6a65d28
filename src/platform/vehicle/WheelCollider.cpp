// Wheel collider settings and the pose it reports.
#include "platform/vehicle/WheelCollider.h"

#include "platform/vehicle/CarController.h"

#include <algorithm>
#include <iterator>

namespace vehicle {

// Exposes the wheel's settings and live readings by name, tells a caller when the settings have
// changed, and reports the wheel's pose. The pose is the stored one once posed_ is set, and until
// then a rest pose worked out from the mount.
KES_REFLECT(WheelCollider) {
    t.Field("radius", &WheelCollider::radius);
    t.Field("suspensionDistance", &WheelCollider::suspensionDistance);
    t.Field("spring", &WheelCollider::spring);
    t.Field("damper", &WheelCollider::damper);
    t.Field("targetPosition", &WheelCollider::targetPosition);
    t.Field("grip", &WheelCollider::grip);
    t.Field("width", &WheelCollider::width);
    t.Field("wheelModel", &WheelCollider::wheelModel);
    t.Property<bool>("isGrounded", [](WheelCollider& w) { return w.isGrounded(); });
    t.Property<float>("motorTorque", [](WheelCollider& w) { return w.motorTorque(); });
    t.Property<float>("brakeTorque", [](WheelCollider& w) { return w.brakeTorque(); });
    t.Property<float>("steerAngle", [](WheelCollider& w) { return w.steerAngle(); });
    t.Property<float>("surfaceGrip", [](WheelCollider& w) { return w.surface().grip; });
    t.Property<float>("waterDepth", [](WheelCollider& w) { return w.surface().waterDepth; });
}

// Asking also accepts the change: a second call with no edit between returns false, so only one
// caller can rely on it.
bool WheelCollider::TakeSettingsChange() {
    // The order must stay as it is in synced_, which is compared slot by slot. Changes to width or
    // wheelModel are not reported.
    const float now[6] = {radius, suspensionDistance, spring, damper, targetPosition, grip};
    bool changed = !std::equal(std::begin(now), std::end(now), std::begin(synced_));
    std::copy(std::begin(now), std::end(now), std::begin(synced_));
    return changed;
}

void WheelCollider::GetWorldPose(engine::Vector3& position, engine::Quaternion& rotation) const {
    if (posed_) {
        position = worldPosition_;
        rotation = worldRotation_;
        return;
    }
    // Not driven yet: at its rest point below the mount.
    const engine::Transform& t = transform();
    // With 0.3 m of travel, a targetPosition of 0.5 rests the wheel 0.15 m below the mount, 1 puts
    // it at the mount and 0 at full travel.
    float rest = suspensionDistance * (1 - engine::mathf::Clamp01(targetPosition));
    position = t.position() - t.up() * rest;
    rotation = t.rotation();
}

} // namespace vehicle

// Putting a car back on its wheels on the spot: the ground under each wheel is found with rays
// from above, and the car stands where all four wheels reach ground that is level enough and
// nothing rises under its belly, trying the spot itself first and then a few round it.
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/vehicle/CarController.h"

#include <algorithm>
#include <cmath>

namespace vehicle {

using engine::Quaternion;
using engine::Vector3;

namespace {
constexpr float kRayStartAbove = 6.f;    // metres above the spot the rays start
constexpr float kRayLength = 14.f;       // and how far down they look
constexpr float kMostWheelSpread = 0.6f; // highest minus lowest ground under the wheels
constexpr float kBellyClearance = 0.15f; // ground under the middle above the wheels' highest
constexpr float kDropHeight = 0.25f;     // the wheels hang this far above the ground
// Sideways and lengthwise offsets tried in turn, in metres of the car's own frame: the spot,
// back where it came from, either side, ahead, then twice as far.
constexpr float kTries[][2] = {{0, 0},  {0, -3}, {-2.5f, 0}, {2.5f, 0}, {0, 3},
                               {0, -6}, {-5, 0}, {5, 0},     {0, 6}};
} // namespace

std::optional<Vector3> CarController::StandingPlace(Vector3 spot, Quaternion heading) {
    engine::Rigidbody* body = rigidbody();
    const engine::Transform& root = transform();
    float highest = -1e9f, lowest = 1e9f, lowestWheelBottom = 0;
    bool first = true;
    auto groundAt = [&](Vector3 p) -> std::optional<float> {
        auto hit = physics_->Raycast(p + Vector3{0, kRayStartAbove, 0}, {0, -1, 0}, kRayLength,
                                     false, body);
        if (!hit) return std::nullopt;
        return hit->point.y;
    };
    for (WheelCollider* w : wheels()) {
        if (!w) continue;
        // The wheel's mount in the root's frame, and its lowest point with the spring let out.
        Vector3 mount = root.InverseTransformPoint(w->transform().position());
        float bottom = mount.y - std::max(w->suspensionDistance, 0.f) - w->radius;
        if (first || bottom < lowestWheelBottom) lowestWheelBottom = bottom;
        first = false;
        Vector3 flat = heading * Vector3{mount.x, 0, mount.z};
        auto ground = groundAt(spot + flat);
        if (!ground) return std::nullopt;
        highest = std::max(highest, *ground);
        lowest = std::min(lowest, *ground);
    }
    if (first) return std::nullopt;
    if (highest - lowest > kMostWheelSpread) return std::nullopt;
    auto middle = groundAt(spot);
    if (!middle || *middle > highest + kBellyClearance) return std::nullopt;
    return Vector3{spot.x, highest - lowestWheelBottom + kDropHeight, spot.z};
}

void CarController::ResetUpright() {
    if (!physics_) physics_ = &engine().Service<engine::PhysicsWorld>();
    const engine::Transform& t = transform();
    // The heading: where the nose points, or where the roof points for a car on its nose.
    Vector3 forward = t.forward();
    if (std::fabs(forward.y) > 0.9f) forward = t.up() * (forward.y > 0 ? 1.f : -1.f);
    float yaw = std::atan2(forward.x, forward.z) * engine::kRad2Deg;
    Quaternion heading = Quaternion::Euler(0, yaw, 0);
    Vector3 here = t.position();
    physics_->SyncTransforms();
    for (const auto& offset : kTries) {
        Vector3 spot = here + heading * Vector3{offset[0], 0, offset[1]};
        if (auto place = StandingPlace(spot, heading)) {
            ResetTo(*place, heading);
            return;
        }
    }
    ResetTo(here + Vector3{0, 1, 0}, heading); // nowhere better: a metre up where it is
}

} // namespace vehicle

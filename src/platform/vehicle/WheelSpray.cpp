// Spray meshes in the car's frame, posed at each wetted wheel every frame.
#include "platform/vehicle/WheelSpray.h"

#include "platform/engine/GameObject.h"
#include "platform/render/MeshKit.h"

#include <algorithm>
#include <cmath>

namespace vehicle {

using engine::Color;
using engine::Vector3;

namespace {

constexpr float kWetMetres = 0.03f; // shallower than this throws nothing
constexpr float kCrawlKmh = 4;

// A sheet seen from both sides.
void Sheet(engine::Mesh& mesh, Vector3 a, Vector3 b, Vector3 c, Color colour) {
    engine::meshkit::Facet(mesh, a, b, c, colour);
    engine::meshkit::Facet(mesh, a, c, b, colour);
}

// For a right-hand wheel, its foot at the water line: a fan thrown out to the side and a plume
// thrown up behind.
std::shared_ptr<engine::Mesh> SprayMesh() {
    auto mesh = engine::meshkit::NewMesh("Spray");
    const Color white{0.93f, 0.96f, 1, 1}, blue{0.75f, 0.85f, 0.92f, 1};
    const Vector3 front{0.05f, 0, 0.35f}, back{0.05f, 0, -0.35f};
    Sheet(*mesh, front, back, {0.9f, 0.75f, 0.05f}, white);
    Sheet(*mesh, back, {1.3f, 0.45f, -0.55f}, {0.9f, 0.75f, 0.05f}, blue);
    Sheet(*mesh, front, {0.9f, 0.75f, 0.05f}, {0.75f, 0.35f, 0.6f}, blue);
    const Vector3 left{-0.15f, 0, -0.35f}, right{0.2f, 0, -0.35f};
    Sheet(*mesh, left, right, {0.15f, 1.1f, -1.7f}, white);
    Sheet(*mesh, right, {0.6f, 0.7f, -1.5f}, {0.15f, 1.1f, -1.7f}, blue);
    Sheet(*mesh, left, {0.15f, 1.1f, -1.7f}, {-0.3f, 0.6f, -1.4f}, blue);
    engine::meshkit::Finish(*mesh);
    return mesh;
}

} // namespace

KES_REFLECT(WheelSpray) {
    t.Field("car", &WheelSpray::car);
    t.Field("fullSprayKmh", &WheelSpray::fullSprayKmh);
}

void WheelSpray::MakeParts() {
    mesh_ = SprayMesh();
    material_ =
        std::make_shared<engine::Material>("Spray", "Unlit"); // thrown water catches the light
    material_->SetColorMain({1, 1, 1, 0.6f});
    for (int slot = 0; slot < 4; ++slot) {
        engine::GameObject& part = gameObject().CreateChild("Spray" + std::to_string(slot));
        engine::meshkit::AddRenderer(part, mesh_, material_).castShadows = false;
        part.SetActive(false);
        parts_[slot] = &part;
    }
}

void WheelSpray::LateUpdate() {
    if (!car) car = gameObject().GetComponent<CarController>();
    CarController* c = car.get();
    if (!c) return;
    const float speed = c->speedKmh();
    const auto wheels = c->wheels();
    for (int slot = 0; slot < 4; ++slot) {
        WheelCollider* w = wheels[slot];
        const float depth = w && w->isGrounded() ? w->surface().waterDepth : 0;
        strength_[slot] = depth > kWetMetres && speed > kCrawlKmh
                              ? std::min(1.f, speed / std::max(fullSprayKmh, 1.f))
                              : 0;
        if (strength_[slot] > 0 && !parts_[0]) MakeParts();
        engine::GameObject* part = parts_[slot];
        if (!part) continue;
        part->SetActive(strength_[slot] > 0);
        if (strength_[slot] <= 0) continue;
        Vector3 centre;
        engine::Quaternion turn;
        w->GetWorldPose(centre, turn);
        const engine::Transform& body = c->transform();
        // At the water line beside the tyre, turned with the car, mirrored for the left wheels.
        Vector3 foot = centre - body.up() * (w->radius - depth);
        part->transform().SetPosition(foot);
        part->transform().SetRotation(body.rotation());
        const float size = 0.4f + 0.6f * strength_[slot];
        const float side = slot % 2 == 0 ? -1.f : 1.f;
        part->transform().SetLocalScale(Vector3{side, 1, 1} * size);
    }
}

} // namespace vehicle

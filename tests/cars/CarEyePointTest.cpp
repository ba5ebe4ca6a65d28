// The first-person view of every car looks out, not at its own body: from each model's eye
// point, the line of sight straight ahead (the middle of the picture) and a little to either
// side crosses none of the car's painted or trim panels, the eye is above the body, not inside
// it, and the bonnet takes no more than a strip along the bottom of the picture, the road
// ahead the rest.
#include "CarTestWorld.h"
#include "platform/render/MeshRenderer.h"
#include "platform/vehicle/VehicleCamera.h"
#include "scenes/cars/CarParts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

using namespace engine;

namespace {

// Distance along the ray to a triangle that faces it, if hit in front of the origin. The
// renderer draws front faces only (counter-clockwise seen from outside), so the dark inside of
// the cabin, seen from within, hides nothing.
std::optional<float> Hit(Vector3 origin, Vector3 dir, Vector3 a, Vector3 b, Vector3 c) {
    Vector3 e1 = b - a, e2 = c - a, p = Vector3::Cross(dir, e2);
    if (Vector3::Dot(Vector3::Cross(e1, e2), dir) >= 0) return std::nullopt; // its back
    float det = Vector3::Dot(e1, p);
    if (std::fabs(det) < 1e-9f) return std::nullopt;
    Vector3 s = origin - a;
    float u = Vector3::Dot(s, p) / det;
    if (u < 0 || u > 1) return std::nullopt;
    Vector3 q = Vector3::Cross(s, e1);
    float v = Vector3::Dot(dir, q) / det;
    if (v < 0 || u + v > 1) return std::nullopt;
    float t = Vector3::Dot(e2, q) / det;
    return t > 0 ? std::optional<float>(t) : std::nullopt;
}

// The nearest of the model's opaque panels that the ray meets; glass and lamps do not count.
std::optional<std::string> PanelInSight(GameObject& car, Vector3 origin, Vector3 dir) {
    std::optional<std::string> seen;
    for (const char* part : {scenes::kBodyPaintName, "Trim"}) {
        Transform* t = car.transform().Find(std::string(scenes::kModelName) + "/" + part);
        auto* renderer = t ? t->gameObject().GetComponent<MeshRenderer>() : nullptr;
        if (!renderer || !renderer->mesh) continue;
        const Mesh& m = *renderer->mesh;
        for (size_t i = 0; i + 2 < m.triangles.size(); i += 3) {
            Vector3 a = t->TransformPoint(m.vertices[m.triangles[i]]);
            Vector3 b = t->TransformPoint(m.vertices[m.triangles[i + 1]]);
            Vector3 c = t->TransformPoint(m.vertices[m.triangles[i + 2]]);
            if (auto d = Hit(origin, dir, a, b, c); d && *d < 8) seen = part;
        }
    }
    return seen;
}

TEST(CarEyePoints, EveryCarLooksOutPastItsOwnPanels) {
    testing_support::TestEngine e;
    GameObject& container = scenes::BuildCarContainer(e.scene());
    ASSERT_EQ(container.transform().childCount(), 15u);
    for (Transform* child : container.transform().children()) {
        GameObject& car = child->gameObject();
        SCOPED_TRACE(car.name);
        Transform* eye = car.transform().Find(vehicle::VehicleCamera::kEyePointName);
        ASSERT_NE(eye, nullptr);
        Vector3 at = eye->position();
        EXPECT_GT(at.y, 0.7f);
        EXPECT_LT(at.y, 2.2f);
        // Straight down it sees the top of the body under the cabin: the eye is not inside a
        // panel (from within one, every face is a back face and the view passes through).
        EXPECT_TRUE(PanelInSight(car, at, {0, -1, 0})) << "the eye sits inside the body";
        for (float yaw : {0.f, -12.f, 12.f}) {
            Vector3 dir = Quaternion::Euler(0, yaw, 0) * car.transform().forward();
            std::optional<std::string> panel = PanelInSight(car, at, dir);
            EXPECT_FALSE(panel) << "looking " << yaw << " degrees aside meets " << *panel;
        }
    }
}

// The share of the first-person picture's height, from the bottom, that the car's own body
// covers straight ahead: the steepest look down that still clears every panel marks the
// bonnet's far edge.
float BonnetShare(GameObject& car, Vector3 eye) {
    const float halfView = 0.5f * vehicle::VehicleCamera::kFirstPersonFieldOfView;
    float clear = 0; // degrees below level
    while (clear < halfView) {
        Vector3 dir = car.transform().rotation() * Quaternion::Euler(clear + 0.25f, 0, 0) *
                      Vector3::Forward();
        if (PanelInSight(car, eye, dir)) break;
        clear += 0.25f;
    }
    return 0.5f * (1 - std::tan(clear * kDeg2Rad) / std::tan(halfView * kDeg2Rad));
}

TEST(CarEyePoints, TheRoadAheadFillsTheFirstPersonPicture) {
    testing_support::TestEngine e;
    GameObject& container = scenes::BuildCarContainer(e.scene());
    for (Transform* child : container.transform().children()) {
        GameObject& car = child->gameObject();
        Transform* eye = car.transform().Find(vehicle::VehicleCamera::kEyePointName);
        ASSERT_NE(eye, nullptr);
        const float share = BonnetShare(car, eye->position());
        EXPECT_LE(share, 0.18f) << car.name << ": the bonnet covers that much of the picture";
    }
}

} // namespace

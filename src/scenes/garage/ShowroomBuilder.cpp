// Showroom: floor disc with a lit ring, a cyclorama wall, three lights and the camera rig.
#include "scenes/garage/ShowroomBuilder.h"

#include "garage/Kestrion_camera.h"
#include "garage/SportiMenuManager.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshKit.h"
#include "scenes/garage/GarageData.h"

#include <cmath>

namespace scenes {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;
namespace mk = engine::meshkit;

constexpr int kSegments = 64;
constexpr float kFloorRadius = 9.f, kWallRadius = 12.f, kWallHeight = 7.f;
constexpr float kRingInner = 3.3f, kRingOuter = 3.45f;
// The point the camera orbits: the middle of a car standing on its spot.
constexpr Vector3 kCarCentre{0, 0.75f, 0};

Color Shade(Color c, float f) {
    return {c.r * f, c.g * f, c.b * f, c.a};
}

Color Mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
}

Vector3 OnCircle(float radius, int i, float y = 0) {
    float a = 2 * engine::kPi * static_cast<float>(i) / kSegments;
    return {radius * std::cos(a), y, radius * std::sin(a)};
}

std::shared_ptr<engine::Material> Surface(const char* name, Color colour, float reflection,
                                          const char* shader = "Lit") {
    auto m = std::make_shared<engine::Material>(name, shader);
    m->SetColor("_BaseColor", colour);
    m->SetFloat("_ReflectionColor", reflection);
    return m;
}

// An annulus between two radii on the ground, facing up.
void Annulus(engine::Mesh& mesh, float inner, float outer, float y, Color colour) {
    for (int i = 0; i < kSegments; ++i) {
        Vector3 a = OnCircle(inner, i, y), b = OnCircle(outer, i, y);
        Vector3 c = OnCircle(outer, i + 1, y), d = OnCircle(inner, i + 1, y);
        mk::Quad(mesh, a, b, c, d, colour, Vector3::Up());
    }
}

void BuildFloor(GameObject& set, const GarageData& data) {
    auto floor = mk::NewMesh("ShowroomFloor");
    Annulus(*floor, 0.01f, kRingInner, 0, data.floor);
    Annulus(*floor, kRingOuter, kFloorRadius, 0, Shade(data.floor, 0.8f));
    mk::Finish(*floor);
    GameObject& ground = set.CreateChild("Floor");
    auto& renderer =
        mk::AddRenderer(ground, floor, Surface("ShowroomFloor", Color::White(), 0.35f));
    renderer.castShadows = false;
    // The car stands on its wheels here as on any ground.
    auto& solid = ground.AddComponent<engine::BoxCollider>();
    solid.SetSize({2 * kFloorRadius, 1, 2 * kFloorRadius});
    solid.SetCenter({0, -0.5f, 0});
    auto ring = mk::NewMesh("ShowroomRing");
    Annulus(*ring, kRingInner, kRingOuter, 0.004f, data.ring);
    mk::Finish(*ring);
    mk::AddRenderer(set.CreateChild("Ring"), ring,
                    Surface("ShowroomRing", Color::White(), 0, "Unlit"))
        .castShadows = false;
}

// The wall curves up from the floor's edge, so the car stands in a seamless bowl.
void BuildWall(GameObject& set, const GarageData& data) {
    auto wall = mk::NewMesh("ShowroomWall");
    constexpr int kRows = 6;
    for (int row = 0; row < kRows; ++row) {
        float t0 = static_cast<float>(row) / kRows, t1 = static_cast<float>(row + 1) / kRows;
        auto at = [&](int i, float t) {
            float bend = std::sin(t * engine::kPi / 2);
            return OnCircle(kFloorRadius + (kWallRadius - kFloorRadius) * bend, i,
                            kWallHeight * (1 - std::cos(t * engine::kPi / 2)));
        };
        Color shade = Mix(Shade(data.floor, 0.8f), data.wall, t1);
        for (int i = 0; i < kSegments; ++i)
            mk::Quad(*wall, at(i, t0), at(i + 1, t0), at(i + 1, t1), at(i, t1), shade,
                     -OnCircle(1, i));
    }
    mk::Finish(*wall);
    mk::AddRenderer(set.CreateChild("Wall"), wall, Surface("ShowroomWall", Color::White(), 0))
        .castShadows = false;
}

void BuildLights(GameObject& set, const GarageData& data) {
    auto& env = set.CreateChild("Environment").AddComponent<engine::Environment>();
    env.skyTop = data.sky;
    env.skyHorizon = data.wall;
    env.fogColor = data.wall;
    env.fogStart = 30;
    env.fogEnd = 80;
    env.ambient = {0.42f, 0.43f, 0.48f, 1};
    GameObject& key = set.CreateChild("KeyLight");
    key.transform().SetRotation(engine::Quaternion::Euler(58, 35, 0));
    auto& light = key.AddComponent<engine::Light>();
    light.intensity = 1.05f;
    light.color = {1, 0.97f, 0.92f, 1};
}

void BuildCamera(GameObject& set, kestrion::MenuManager& menu, const GarageData& data) {
    GameObject& spot = set.CreateChild("CarSpot");
    spot.transform().SetPosition(kCarCentre);
    GameObject& rig = set.CreateChild("GarageCamera");
    const GarageCamera& c = data.camera;
    rig.transform().SetRotation(engine::Quaternion::Euler(c.pitch, c.yaw, 0));
    auto& camera = rig.AddComponent<engine::Camera>();
    camera.fieldOfView = 42;
    camera.clearColor = data.sky;
    camera.depth = 1;
    auto& orbit = rig.AddComponent<kestrion::Kestrion_camera>();
    orbit.target = spot.transform();
    orbit.Cam = rig.transform();
    orbit.xSpeed = c.xSpeed;
    orbit.ySpeed = c.ySpeed;
    orbit.yMinLimit = c.yMinLimit;
    orbit.yMaxLimit = c.yMaxLimit;
    orbit.distanceMin = c.distanceMin;
    orbit.distanceMax = c.distanceMax;
    orbit.GlobalDistance = c.GlobalDistance;
    orbit.ZoomSpeed = c.ZoomSpeed;
    orbit.smoothTime = c.smoothTime;
    // The photo filters' colour grading, at the blend the photo panel's slider starts from; it
    // shows nothing until photo mode picks a filter.
    auto& grading = rig.AddComponent<engine::ColorGrading>();
    grading.blend = 0.5f;
    menu.Amply = grading;
    // Placed where its first orbit step will put it, so the first frame already shows the car.
    rig.transform().SetPosition(rig.transform().rotation() * Vector3{0, 0, -c.GlobalDistance} +
                                kCarCentre);
}

} // namespace

void BuildGarageShowroom(engine::Scene& scene, kestrion::MenuManager& menu) {
    GarageData data = LoadGarageData(scene.engine());
    GameObject& set = scene.CreateObject("Garage");
    auto& garage =
        scene.CreateObject("SportiMenuManager").AddComponent<kestrion::SportiMenuManager>();
    garage.SetEnabled(false); // the menu enables it on its scene start and on entering
    garage.MenuManagerScript = menu;
    BuildFloor(set, data);
    BuildWall(set, data);
    BuildLights(set, data);
    BuildCamera(set, menu, data);
    set.SetActive(false);
    menu.Garage = set;
    menu.spmANAGER = garage;
}

} // namespace scenes

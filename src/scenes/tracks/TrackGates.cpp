// Checkpoint gates, the start gantry and the finish line. Each trigger object sits where a car
// restarting there rides, facing along the road; its gate stands upright on the ground below.
#include "scenes/tracks/TrackParts.h"

#include "flow/Checkpoint_Trigger.h"
#include "flow/FinishTrigger.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "scenes/tracks/MeshKit.h"

#include <cmath>
#include <cstdio>

namespace scenes {

using engine::Color;
using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

namespace {

constexpr float kStartDistance = 6; // metres in from the first point of the road
constexpr float kGantryAhead = 12;  // the start gantry spans the road this far ahead
constexpr float kGateHeight = 5.2f; // banner top above the road
constexpr float kTriggerDepth = 4;  // metres along the road

// A gate: two posts either side of the road and a banner across, in the frame of an upright
// object standing on the road's centre.
std::shared_ptr<engine::Mesh> GateMesh(const LayoutBuild& b, const TrackPose& pose, Color colour,
                                       bool banner) {
    auto mesh = meshkit::NewMesh("Gate");
    const float span = b.line.halfWidth + 1.8f;
    const Quaternion toLocal = pose.Heading().Inverse();
    for (float side : {-1.f, 1.f}) {
        Vector3 foot = toLocal * (pose.Side(side * span, b.ground) - pose.ground);
        float height = kGateHeight - foot.y;
        meshkit::Box(*mesh, foot + Vector3{0, height * 0.5f - 0.3f, 0},
                     {0.45f, height + 0.6f, 0.45f}, colour);
    }
    if (banner) meshkit::Box(*mesh, {0, kGateHeight - 0.55f, 0}, {2 * span, 1.1f, 0.25f}, colour);
    meshkit::Finish(*mesh);
    return mesh;
}

// Standing upright on the road's centre, facing along it.
GameObject& Upright(GameObject& parent, std::string name, const TrackPose& pose) {
    return Placed(parent, std::move(name), pose.ground, pose.Heading());
}

engine::BoxCollider& Trigger(GameObject& go, const LayoutBuild& b) {
    auto& box = go.AddComponent<engine::BoxCollider>();
    box.SetTrigger(true);
    box.SetSize({2 * b.line.halfWidth + 6, 8, kTriggerDepth});
    box.SetCenter({0, 2, 0});
    return box;
}

// Where a car restarting here rides, pitched with the road.
GameObject& Riding(GameObject& parent, std::string name, const TrackPose& pose) {
    return Placed(parent, std::move(name), pose.ground + Vector3{0, kCarRideHeight, 0},
                  pose.rotation);
}

} // namespace

void BuildCheckpoints(GameObject& level, const LayoutBuild& b) {
    const int count = b.design.CheckpointCount(b.line.kind);
    const float length = b.line.length();
    for (int i = 0; i < count; ++i) {
        TrackPose pose = PoseAt(b.line, b.ground, CheckpointMetres(length, i, count));
        GameObject& checkpoint = Riding(level, "Checkpoint" + std::to_string(i), pose);
        Trigger(checkpoint, b);
        auto& trigger = checkpoint.AddComponent<kestrion::Checkpoint_Trigger>();
        trigger.GPManager = &b.manager;
        trigger.CheckPointId = i;

        GameObject& gate = Upright(checkpoint, "Gate", pose);
        auto gateMesh = GateMesh(b, pose, b.gateColour(), true);
        meshkit::AddRenderer(gate, gateMesh, b.art.props);
        gate.AddComponent<engine::MeshCollider>().SetMesh(*gateMesh);
        GameObject& number = gate.CreateChild("Number");
        number.transform().SetLocalPosition({0, kGateHeight - 0.55f, -0.2f});
        auto& text = number.AddComponent<engine::TextMesh>();
        text.text = std::to_string(i + 1);
        text.color = Color::White();
        text.characterSize = 0.9f;
    }
}

GameObject& BuildStart(GameObject& parent, const LayoutBuild& b) {
    char name[16];
    std::snprintf(name, sizeof name, "Start%02d", b.index);
    TrackPose pose = PoseAt(b.line, b.ground, kStartDistance);
    GameObject& start = Riding(parent, name, pose);
    TrackPose ahead = PoseAt(b.line, b.ground, kStartDistance + kGantryAhead);
    GameObject& gantry = Upright(start, "Gantry", ahead);
    auto mesh = GateMesh(b, ahead, {0.2f, 0.2f, 0.22f, 1}, true);
    // The start lights on the gantry.
    for (int i = -2; i <= 2; ++i)
        meshkit::Box(*mesh, {i * 0.8f, kGateHeight - 0.55f, -0.2f}, {0.45f, 0.45f, 0.1f},
                     i == 0 ? Color{0.2f, 0.9f, 0.3f, 1} : Color{0.9f, 0.15f, 0.1f, 1});
    meshkit::Finish(*mesh);
    meshkit::AddRenderer(gantry, mesh, b.art.props);
    gantry.AddComponent<engine::MeshCollider>().SetMesh(*mesh);
    return start;
}

GameObject& BuildFinish(GameObject& parent, const LayoutBuild& b) {
    char name[16];
    std::snprintf(name, sizeof name, "Finish%02d", b.index);
    TrackPose pose = PoseAt(b.line, b.ground, b.line.length());
    GameObject& finish = Riding(parent, name, pose);
    Trigger(finish, b);
    finish.AddComponent<kestrion::FinishTrigger>().GPManager = &b.manager;

    GameObject& arch = Upright(finish, "Arch", pose);
    auto archMesh = GateMesh(b, pose, {0.9f, 0.9f, 0.9f, 1}, false);
    meshkit::AddRenderer(arch, archMesh, b.art.props);
    arch.AddComponent<engine::MeshCollider>().SetMesh(*archMesh);
    const float span = b.line.halfWidth + 1.8f;
    auto banner = meshkit::NewMesh("FinishBanner");
    for (float face : {-1.f, 1.f}) {
        float z = face * 0.13f, x = span * face;
        meshkit::Quad(*banner, {-x, kGateHeight - 1.3f, z}, {x, kGateHeight - 1.3f, z},
                      {x, kGateHeight, z}, {-x, kGateHeight, z}, Color::White(), {}, {0, 0},
                      {4, 1});
    }
    meshkit::Finish(*banner);
    meshkit::AddRenderer(arch.CreateChild("Banner"), banner, b.art.chequer);
    // The finish line across the road, just above the ribbon.
    auto line = meshkit::NewMesh("FinishLine");
    const float w = b.line.halfWidth;
    meshkit::Quad(*line, {-w, 0.14f, -0.6f}, {-w, 0.14f, 0.6f}, {w, 0.14f, 0.6f}, {w, 0.14f, -0.6f},
                  Color::White(), {}, {0, 0}, {8, 1});
    meshkit::Finish(*line);
    meshkit::AddRenderer(arch.CreateChild("Line"), line, b.art.chequer);
    return finish;
}

} // namespace scenes

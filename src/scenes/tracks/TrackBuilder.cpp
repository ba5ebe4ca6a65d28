// Assembling a layout, and poses along its road.
#include "scenes/tracks/TrackBuilder.h"

#include "scenes/tracks/TrackRoute.h"

#include <cmath>

namespace scenes {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace {

// The bot's driving line: a point every few metres, and a little past the finish line so it
// drives through it.
constexpr float kRouteStepMetres = 10;
constexpr float kRunOutMetres = 20;

void BuildRoute(GameObject& level, const LayoutBuild& b) {
    auto& route = level.AddComponent<TrackRoute>();
    const float length = b.line.length();
    route.lengthMetres = length;
    route.rally = b.line.kind == RoadKind::Rally;
    route.halfWidth = b.line.halfWidth;
    for (float s = kRouteStepMetres; s < length; s += kRouteStepMetres)
        route.waypoints.push_back(PoseAt(b.line, b.ground, s).ground);
    TrackPose end = PoseAt(b.line, b.ground, length);
    route.waypoints.push_back(end.ground);
    Vector2 beyond = Vector2{end.ground.x, end.ground.z} + end.ahead * kRunOutMetres;
    route.waypoints.push_back({beyond.x, b.ground.Height(beyond.x, beyond.y), beyond.y});
}

} // namespace

Vector3 TrackPose::Side(float metresRight, const MapGround& g) const {
    Vector2 p = Vector2{ground.x, ground.z} + right * metresRight;
    return {p.x, g.Height(p.x, p.y), p.y};
}

engine::Quaternion TrackPose::Heading(float extraYawDegrees) const {
    float yaw = std::atan2(ahead.x, ahead.y) * engine::kRad2Deg + extraYawDegrees;
    return engine::Quaternion::Euler(0, yaw, 0);
}

GameObject& Placed(GameObject& parent, std::string name, Vector3 position,
                   engine::Quaternion rotation) {
    GameObject& go = parent.CreateChild(std::move(name));
    go.transform().SetPosition(position);
    go.transform().SetRotation(rotation);
    return go;
}

TrackPose PoseAt(const TrackLine& line, const MapGround& ground, float distance) {
    TrackPose pose;
    Vector2 p = line.At(distance);
    pose.ahead = line.DirectionAt(distance);
    pose.right = {pose.ahead.y, -pose.ahead.x};
    pose.ground = {p.x, ground.Height(p.x, p.y), p.y};
    // Pitched with the road over a car's length.
    Vector2 back = p - pose.ahead * 2.f, front = p + pose.ahead * 2.f;
    float rise = ground.Height(front.x, front.y) - ground.Height(back.x, back.y);
    Vector3 forward = Vector3{pose.ahead.x * 4.f, rise, pose.ahead.y * 4.f}.Normalized();
    pose.rotation = engine::Quaternion::LookRotation(forward);
    return pose;
}

LayoutObjects BuildLayout(GameObject& levels, GameObject& starts, GameObject& finishes,
                          const LayoutBuild& b) {
    char name[16];
    std::snprintf(name, sizeof name, "Layout%02d", b.index);
    GameObject& level = levels.CreateChild(name);
    BuildRoute(level, b);
    BuildRoad(level, b);
    BuildMarkers(level, b);
    BuildSurfaces(level, b);
    BuildCheckpoints(level, b);
    BuildCoins(level, b);
    BuildObstacles(level, b);
    BuildBillboards(level, b);
    LayoutObjects out;
    out.level = &level;
    out.start = &BuildStart(starts, b).transform();
    out.finish = &BuildFinish(finishes, b).transform();
    // Hidden until the level controller shows the chosen one: no layout's coins or gates meet
    // the car while the scene starts.
    level.SetActive(false);
    out.start->gameObject().SetActive(false);
    out.finish->gameObject().SetActive(false);
    return out;
}

} // namespace scenes

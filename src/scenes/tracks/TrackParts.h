// What the builders of one level layout share: the scene's track art (materials, the coin, the
// posters), poses along the road, and the part builders the layout is assembled from.
#pragma once

#include "flow/GamePlayMAnager.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "scenes/tracks/MapGround.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace scenes {

// Where the car's origin rides above the road: it settles onto its wheels from here.
inline constexpr float kCarRideHeight = 0.85f;

struct TrackArt {
    std::shared_ptr<engine::Material> props; // vertex-coloured, lit
    std::shared_ptr<engine::Material> road;  // the road ribbon
    std::shared_ptr<engine::Material> coin;
    std::shared_ptr<engine::Material> chequer; // the finish banner
    std::shared_ptr<engine::Material> water;   // see-through, mirroring the sky
    std::vector<std::shared_ptr<engine::Material>> posters;
    std::shared_ptr<engine::Mesh> coinMesh;
    std::shared_ptr<engine::AudioClip> coinClip;
};
TrackArt MakeTrackArt(engine::Engine& engine, const MapDesign& design);

// The road at a distance along it: the ground under the centre line, the way it heads (with
// the slope) and the level directions ahead and to the right.
struct TrackPose {
    engine::Vector3 ground;
    engine::Quaternion rotation;
    engine::Vector2 ahead, right;
    engine::Vector3 Side(float metresRight, const MapGround& g) const;
    // Level, facing along the road, turned by a further yaw.
    engine::Quaternion Heading(float extraYawDegrees = 0) const;
};
TrackPose PoseAt(const TrackLine& line, const MapGround& ground, float distance);
// A new child of `parent` at `position`, turned by `rotation`.
engine::GameObject& Placed(engine::GameObject& parent, std::string name, engine::Vector3 position,
                           engine::Quaternion rotation);

// One road on a map's ground: what its surface and markers are built with.
struct RoadBuild {
    const MapDesign& design;
    const MapGround& ground;
    const TrackLine& line;
    const TrackArt& art;
    engine::Color gateColour() const {
        return design.Colour(line.kind == RoadKind::Rally ? "rallyGate" : "offroadGate");
    }
};

// Everything one layout is built with.
struct LayoutBuild : RoadBuild {
    const LayoutDesign& layout;
    kestrion::GamePlayMAnager& manager;
    int index; // 0..17
};

// The surface ribbon and the roadside markers (TrackRoad.cpp).
void BuildRoad(engine::GameObject& level, const RoadBuild& b);
void BuildMarkers(engine::GameObject& level, const RoadBuild& b);
// Checkpoint gates, the start gantry on the start point and the finish line (TrackGates.cpp).
void BuildCheckpoints(engine::GameObject& level, const LayoutBuild& b);
engine::GameObject& BuildStart(engine::GameObject& parent, const LayoutBuild& b);
engine::GameObject& BuildFinish(engine::GameObject& parent, const LayoutBuild& b);
// The ground of the designed stretches that drive unlike the rest: each mud stretch and ford
// as a surface patch, and a ford's water (TrackSurfaces.cpp).
void BuildSurfaces(engine::GameObject& level, const LayoutBuild& b);
// Coins, vibrating obstacles and billboards (TrackPickups.cpp).
void BuildCoins(engine::GameObject& level, const LayoutBuild& b);
// One coin pickup at a pose, playing `sound` when taken.
engine::GameObject& BuildCoin(engine::GameObject& holder, std::string name, engine::Vector3 at,
                              engine::Quaternion rotation, const TrackArt& art,
                              engine::AudioSource& sound);
void BuildObstacles(engine::GameObject& level, const LayoutBuild& b);
void BuildBillboards(engine::GameObject& level, const LayoutBuild& b);

} // namespace scenes

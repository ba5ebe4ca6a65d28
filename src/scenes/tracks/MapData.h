// The scene data of the two map scenes, read from assets/layouts.json: how each kind of road is
// laid out and shaped, and per map its terrain, look, scenery, checkpoint counts and the 18
// level layouts (12 off-road, then 6 rally).
#pragma once

#include "platform/engine/Math.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace scenes {

enum class RoadKind { OffRoad, Rally };

// A designed stretch of an off-road layout: the shape it gives the road and the ground there.
// Climbs and crests rise, mud and fords sink; mud and fords have a ground of their own.
struct FeatureDesign {
    std::string kind;        // "climb", "crest", "mud" or "ford"
    float lengthMetres = 40; // along the road
    float height = 0;        // metres the road rises at the middle (negative: sinks)
    float spreadMetres = 7;  // the shape holds fully this far from the centre line
    float fadeMetres = 15;   // and fades out into the ground over this much more
    float grip = 1;          // the ground's grip there (1: as anywhere)
    float rollingResistance = 0;
    float ploughDrag = 0; // see engine::GroundSurface
    float waterDepth = 0; // metres of water over its lowest point (a ford)
    // Whether it drives unlike the ground round it.
    bool HasGround() const {
        return grip != 1 || rollingResistance != 0 || ploughDrag != 0 || waterDepth > 0;
    }
    bool HasWater() const { return waterDepth > 0; }
};

struct RoadDesign {
    float halfWidth = 5;   // metres from the centre line to the road's edge
    float minRadius = 30;  // tightest bend
    float maxRadius = 120; // gentlest bend
    float minSegment = 20; // metres of one bend or straight
    float maxSegment = 60;
    float straightChance = 0.25f; // share of the pieces that are straights
    float bumpHeight = 0;         // metres, the road's own bumps (off-road ruts and humps)
    float bumpWavelength = 16;    // metres
    // The designed stretches layouts of this kind can have, by kind.
    std::map<std::string, FeatureDesign> features;
};

struct TerrainDesign {
    int samples = 289;        // heights along each side
    float spacing = 4;        // metres between heights
    float hillHeight = 16;    // the broad hills the roads follow
    float detailHeight = 2.5; // knolls and hollows away from the roads
    float roughHeight = 0.5;  // small bumps away from the roads
    float rimHeight = 45;     // the ridge round the map that closes the view
    float margin = 110;       // metres between the roads and the map's edge
    float size() const { return (samples - 1) * spacing; }
};

struct SkyDesign {
    engine::Color top, horizon, fog, ambient, sun;
    float fogStart = 120, fogEnd = 420;
    float sunPitch = 45, sunYaw = 30; // degrees
};

struct SceneryDesign {
    std::string kind = "trees"; // "trees" or "cacti"
    int count = 1000;
    int rocks = 200;
    int woods = 0;          // clumps most plants stand in
    float woodRadius = 30;  // metres: how far a wood's plants spread from its middle
    float woodShare = 0.7f; // of the plants that stand in a wood
};

struct LayoutDesign {
    RoadKind kind = RoadKind::OffRoad;
    uint32_t seed = 1;
    float lengthMetres = 1000;
    int coinGroups = 4;
    int obstacles = 10;
    int billboards = 3;
    std::vector<std::string> features; // designed stretches by kind, in order along the road
};

struct MapDesign {
    std::string name;
    uint32_t seed = 1;
    TerrainDesign terrain;
    SkyDesign sky;
    SceneryDesign scenery;
    int offRoadCheckpoints = 3, rallyCheckpoints = 3;
    std::map<std::string, engine::Color> colors;
    std::vector<LayoutDesign> layouts;
    RoadDesign offRoad, rally;

    const RoadDesign& Road(RoadKind kind) const {
        return kind == RoadKind::Rally ? rally : offRoad;
    }
    int CheckpointCount(RoadKind kind) const {
        return kind == RoadKind::Rally ? rallyCheckpoints : offRoadCheckpoints;
    }
    // A named colour of the map's palette; magenta shows a missing one.
    engine::Color Colour(const std::string& name) const;
};

inline constexpr int kLayoutsPerMap = 18;

// The level run's interface texts (stored shaped), colours and profile picture colours, from
// assets/layouts_hud.json.
struct HudData {
    std::map<std::string, std::string> texts;
    std::map<std::string, engine::Color> colors;
    std::vector<engine::Color> avatars;
    const std::string& Text(const std::string& name) const;
    engine::Color Colour(const std::string& name) const;
};
HudData LoadHudData(engine::Engine& engine);

// `map` 0 is the first map scene, 1 the second. A missing or broken file is logged and gives
// a map without layouts.
MapDesign LoadMapDesign(engine::Engine& engine, int map);
// A map's design from its object in the form of layouts.json, with the roads' shapes; throws
// the parser's exception on data of the wrong type.
MapDesign MapDesignFromJson(const nlohmann::json& map, const nlohmann::json& roads);

} // namespace scenes

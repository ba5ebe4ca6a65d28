// Lays out the centre line of a level's road on the map's ground plan: a chain of bends and
// straights from the layout's seed, kept inside the map and never coming back near itself, so
// that no checkpoint, coin or finish can be reached by a short cut over another part of the road.
#pragma once

#include "scenes/tracks/MapData.h"

#include <vector>

namespace scenes {

// A designed stretch laid on a road: its design and where along the road it begins.
struct TrackFeature {
    FeatureDesign design;
    float startMetres = 0;
    float endMetres() const { return startMetres + design.lengthMetres; }
    // How much of its shape holds `along` the road: 0 at its ends, easing up to 1 over the
    // ramps at either end, 1 along its middle.
    float Weight(float along) const;
    // Metres the road rises there (negative: sinks).
    float Rise(float along) const { return design.height * Weight(along); }
};

struct TrackLine {
    RoadKind kind = RoadKind::OffRoad;
    float halfWidth = 5;
    float step = 2;                      // metres between points
    std::vector<engine::Vector2> points; // x, z from the start to the finish
    std::vector<TrackFeature> features;  // in order along the road
    float length() const { return points.empty() ? 0 : step * (points.size() - 1); }
    // The point `distance` metres along, and the direction of travel there.
    engine::Vector2 At(float distance) const;
    engine::Vector2 DirectionAt(float distance) const;
};

// Parts of the road further apart than this along it stay at least this far apart on the map.
inline constexpr float kTrackClearanceMetres = 30;

// Metres along a road of `length` to checkpoint `index` of `count`, spread evenly between the
// start and the finish.
inline float CheckpointMetres(float length, int index, int count) {
    return length * static_cast<float>(index + 1) / static_cast<float>(count + 1);
}

// `halfSize` is half the map's side; the road keeps `margin` metres from the edge.
TrackLine PlanTrack(const LayoutDesign& layout, const RoadDesign& road, float halfSize,
                    float margin);

} // namespace scenes

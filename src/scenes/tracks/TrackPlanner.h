// Lays out the centre line of a level's road on the map's ground plan: a chain of bends and
// straights from the layout's seed, kept inside the map and never coming back near itself, so
// that no checkpoint, coin or finish can be reached by a short cut over another part of the road.
#pragma once

#include "scenes/tracks/MapData.h"

#include <vector>

namespace scenes {

struct TrackLine {
    RoadKind kind = RoadKind::OffRoad;
    float halfWidth = 5;
    float step = 2;                      // metres between points
    std::vector<engine::Vector2> points; // x, z from the start to the finish
    float length() const { return points.empty() ? 0 : step * (points.size() - 1); }
    // The point `distance` metres along, and the direction of travel there.
    engine::Vector2 At(float distance) const;
    engine::Vector2 DirectionAt(float distance) const;
};

// Parts of the road further apart than this along it stay at least this far apart on the map.
inline constexpr float kTrackClearanceMetres = 30;

// `halfSize` is half the map's side; the road keeps `margin` metres from the edge.
TrackLine PlanTrack(const LayoutDesign& layout, const RoadDesign& road, float halfSize,
                    float margin);

} // namespace scenes

// The ground of a map scene as numbers: one heightfield for all 18 layouts, broad hills that
// every road follows, knolls and bumps away from the roads, off-road roads keeping humps of
// their own and rally roads smoothed flat, the designed stretches of the roads (climbs and crests
// raised, mud hollows and ford beds sunk, a ford's bed even), and a ridge round the edge. Also how
// far each height sample lies from the nearest road, which keeps scenery off the roads.
#pragma once

#include "scenes/tracks/MapData.h"
#include "scenes/tracks/TrackPlanner.h"

#include <vector>

namespace scenes {

class MapGround {
public:
    MapGround(const MapDesign& design, const std::vector<TrackLine>& tracks);

    int samples() const { return n_; }
    float spacing() const { return spacing_; }
    // World position of sample (0, 0); the map is centred on the world's origin.
    engine::Vector3 origin() const { return {-half_, 0, -half_}; }
    float halfSize() const { return half_; }
    const std::vector<float>& heights() const { return heights_; }
    float HeightAt(int x, int z) const { return heights_[Index(x, z)]; }
    // Metres from the sample to the nearest road's edge (negative on a road).
    float RoadClearanceAt(int x, int z) const { return clearance_[Index(x, z)]; }
    // How much of a road surface the sample is (0 wild ground .. 1 road).
    float RoadWeightAt(int x, int z) const { return roadWeight_[Index(x, z)]; }
    // The surface between samples, on the same two triangles per cell as the collider.
    float Height(float worldX, float worldZ) const;
    float Clearance(float worldX, float worldZ) const;
    engine::Vector3 NormalAt(int x, int z) const;

private:
    size_t Index(int x, int z) const { return static_cast<size_t>(z) * n_ + x; }

    int n_;
    float spacing_, half_;
    std::vector<float> heights_, clearance_, roadWeight_;
};

} // namespace scenes

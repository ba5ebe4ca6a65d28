// The scene data of the free-roam map, read from assets/freeroam.json: the map's ground and
// look (in the form of the level maps'), its dirt tracks as closed loops, and what stands on
// them: start points, fuel stations, puddles and coins; the refill price, the drone's offset
// and the interface texts (stored shaped).
#pragma once

#include "scenes/tracks/MapData.h"
#include "scenes/tracks/TrackPlanner.h"

#include <map>
#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace scenes {

// A place on a track: which loop and how far round it.
struct TrackSpot {
    int track = 0;
    float metres = 0;
};

struct PuddleDesign {
    TrackSpot at;
    float radius = 6;
};

struct CoinTrail {
    float everyMetres = 140; // a group of coins this often along every track
    int perGroup = 3;
    float spacingMetres = 6;
    int value = 1;
};

struct FreeRoamDesign {
    MapDesign map;
    std::vector<std::string> trackNames;
    std::vector<TrackLine> tracks; // closed: the last point is the first
    std::vector<TrackSpot> startPoints, fuelStations;
    std::vector<PuddleDesign> puddles;
    CoinTrail coins;
    float fuelStationEnableSeconds = 200;
    int refillPrice = 100;
    engine::Vector3 droneOffset{0, 16, -22};
    std::map<std::string, std::string> texts;

    const std::string& Text(const std::string& name) const;
    float HalfSize() const { return map.terrain.size() * 0.5f; }
};

// The loop through `controlPoints` (x, z), smoothed and sampled every `step` metres.
TrackLine ClosedTrack(const std::vector<engine::Vector2>& controlPoints, float halfWidth,
                      float step = 2);

// A missing or broken file is logged and gives a map without tracks or places.
FreeRoamDesign LoadFreeRoamDesign(engine::Engine& engine);

} // namespace scenes

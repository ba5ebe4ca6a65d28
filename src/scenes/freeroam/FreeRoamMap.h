// The free-roam map as scene objects: the dirt tracks (surface, markers and each loop's
// driving line), coins along them, puddles of standing water, fuel stations across the
// tracks and the start points.
#pragma once

#include "flow/FreeRoamManager.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/Scene.h"
#include "scenes/freeroam/FreeRoamDesign.h"
#include "scenes/tracks/MapGround.h"
#include "scenes/tracks/TrackParts.h"

namespace scenes {

struct FreeRoamPlaces {
    const FreeRoamDesign& design;
    const MapGround& ground;
    const TrackArt& art;
};

// The pose `metres` round a loop, the distance wrapped.
TrackPose LoopPose(const TrackLine& line, const MapGround& ground, float metres);

// "Tracks/<name>" per loop, each with a TrackRoute round it; coins and puddles under them.
engine::GameObject& BuildTracks(engine::Scene& scene, const FreeRoamPlaces& p);
// "StartPoints/StartN", filled into the manager's StartPoint.
void BuildStartPoints(engine::Scene& scene, const FreeRoamPlaces& p,
                      kestrion::FreeRoamManager& manager);
// "FuelStations/StationN": a canopy over the track and the pickup under it.
void BuildFuelStations(engine::Scene& scene, const FreeRoamPlaces& p,
                       kestrion::FreeRoamManager& manager,
                       std::shared_ptr<engine::AudioClip> refillClip);

} // namespace scenes

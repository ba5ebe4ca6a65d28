// Build indices 2 and 3, the two map scenes: one terrain with the 18 level layouts of the map
// (12 off-road, 6 rally), the level controller that runs the chosen one, the driving
// interface, the result panels, the in-level settings panel and the loading overlay.
#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "scenes/SceneSounds.h"
#include "scenes/tracks/MapData.h"

#include <vector>

namespace scenes {

// `map` is 0 for the first map (levels 0 to 17), 1 for the second (18 to 35).
std::vector<engine::BuildStep> MapScenePlan(int map);

// What every driving scene has: the sky, fog and sun of its design (and, through
// SceneSounds.h, its sound sources).
void BuildMapLook(engine::Scene& scene, const MapDesign& design);

} // namespace scenes

// Build index 4, the free-roam scene: one large open map with its dirt tracks, hills, puddles,
// coins and fuel stations, the free-roam controller, the drone, the driving interface with the
// fuel gauge and the empty-tank panel, and the loading overlay.
#pragma once

#include "platform/engine/SceneManager.h"

#include <vector>

namespace scenes {

std::vector<engine::BuildStep> FreeRoamScenePlan();

} // namespace scenes

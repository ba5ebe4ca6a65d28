// Build index 1: the main menu with the coin balance, the level map with its detail panel, the
// settings page, the car container and the loading overlay.
#pragma once

#include "platform/engine/SceneManager.h"

#include <vector>

namespace scenes {

std::vector<engine::BuildStep> MenuScenePlan();

} // namespace scenes

// Build indices 2 and 3, the two map scenes. Their levels come with the level run; for now
// each has its title, the in-level settings panel, a way back to the menu and the loading
// overlay, so a level start lands in them.
#pragma once

#include "platform/engine/SceneManager.h"

#include <vector>

namespace scenes {

// `map` is 0 for the first map (levels 0 to 17), 1 for the second (18 to 35).
std::vector<engine::BuildStep> MapScenePlan(int map);

} // namespace scenes

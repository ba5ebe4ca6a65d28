// Build index 0: a picture, the game's coin mark and a bar while the menu scene loads.
#pragma once

#include "platform/engine/SceneManager.h"

#include <vector>

namespace scenes {

std::vector<engine::BuildStep> SplashScenePlan();

} // namespace scenes

// The game's scenes by build index: 0 splash, 1 menu, 2 first map, 3 second map.
#pragma once

namespace engine {
class Engine;
}

namespace scenes {

void RegisterGameScenes(engine::Engine& engine);

} // namespace scenes

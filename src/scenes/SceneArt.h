// What one scene's build steps share: the data files, read once per load, and the sprites
// painted for it.
#pragma once

#include "scenes/GameData.h"

#include <memory>
#include <vector>

namespace engine {
class Engine;
class Sprite;
} // namespace engine

namespace scenes {

struct SceneArt {
    explicit SceneArt(engine::Engine& engine);

    InterfaceData ui;
    std::vector<std::shared_ptr<engine::Sprite>> loadingPhotos;
    std::shared_ptr<engine::Sprite> coin, star, check;
};

} // namespace scenes

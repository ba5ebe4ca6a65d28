// The paint shop's numbers, colours and labels from the "paint" entry of assets/garage.json:
// the three prices, the reflection sliders' range, the factory window tint, the windows'
// reflection colour and the black of car 10's cabin.
#pragma once

#include "platform/engine/Math.h"
#include "scenes/garage/GarageData.h"

#include <map>
#include <string>

namespace engine {
class Engine;
}

namespace scenes {

struct PaintData {
    int bodyPrice = 0, rimPrice = 0, windowPrice = 0;
    SliderRange reflection;
    engine::Color factoryWindowTint{0.14f, 0.17f, 0.2f, 0.62f};
    engine::Color windowReflection = engine::Color::White(); // its alpha comes from the slider
    engine::Color cabinBlack{0.04f, 0.04f, 0.05f, 1};
    std::map<std::string, std::string> texts;

    const std::string& Text(const std::string& name) const;
};

// Missing entries keep the defaults above; a missing price is logged.
PaintData LoadPaintData(engine::Engine& engine);

} // namespace scenes

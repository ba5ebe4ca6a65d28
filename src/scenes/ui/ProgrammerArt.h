// Pictures painted at load time: icons (white shapes the images tint, and the gold coin) and
// landscape photos for the loading screens and level backgrounds.
#pragma once

#include "platform/render/Sprite.h"
#include "scenes/GameData.h"

#include <memory>

namespace scenes::art {

// A sprite without texture: the image shows its colour alone.
std::shared_ptr<engine::Sprite> Flat();

std::shared_ptr<engine::Sprite> Coin();
std::shared_ptr<engine::Sprite> Star();
std::shared_ptr<engine::Sprite> Check();
std::shared_ptr<engine::Sprite> ResetArrow();         // the car back to its last checkpoint
std::shared_ptr<engine::Sprite> QualityBars(int lit); // 1..3 of three bars
std::shared_ptr<engine::Sprite> SteerButtons();
std::shared_ptr<engine::Sprite> TiltPhone();
std::shared_ptr<engine::Sprite> SteeringWheel();
std::shared_ptr<engine::Sprite> AutomaticGear();
std::shared_ptr<engine::Sprite> ManualGear();
// A disc with a dark rim, for marks that the image's colour tints.
std::shared_ptr<engine::Sprite> Dot();
// Pointing up: the car's marker on the route map, turned with its heading.
std::shared_ptr<engine::Sprite> Arrow();

std::shared_ptr<engine::Sprite> Landscape(const LandscapeRecipe& recipe);

} // namespace scenes::art

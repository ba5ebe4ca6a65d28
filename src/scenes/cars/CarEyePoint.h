// Where the driver's eyes are, for the first-person view: on the driver's side at head height,
// as far back in the cabin as still lets the road ahead fill the picture, the car's own bonnet
// no more than a strip along its bottom.
#pragma once

#include "scenes/cars/CarBodyBuilder.h"
#include "scenes/cars/CarModels.h"

namespace scenes {

// At most this share of the first-person picture's height, from the bottom, shows the body.
inline constexpr float kBonnetShare = 0.15f;

// The eye point in the body frame.
engine::Vector3 CarEyePoint(const CarRecipe& recipe, const CarAnchors& anchors);

} // namespace scenes

// Pictures painted for the garage: each car maker's badge and the padlock over locked items.
#pragma once

#include "platform/render/Sprite.h"

#include <memory>

namespace scenes::art {

// A round badge in the car's colours; `shape` (the car id) picks the emblem inside.
std::shared_ptr<engine::Sprite> MakerBadge(engine::Color body, engine::Color trim, int shape);
std::shared_ptr<engine::Sprite> Padlock();

} // namespace scenes::art

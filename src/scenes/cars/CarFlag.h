// The flag a car can fly: a whip pole at the body's rear corner with a cloth in a gentle wave,
// its picture along the cloth from the pole to the fly. Hidden until the garage fits a flag.
#pragma once

#include "platform/engine/GameObject.h"
#include "platform/render/Material.h"

#include <memory>

namespace scenes {

// "Flag" under the model at `foot`, with the children "Pole" and "Cloth" (drawn with `cloth`).
engine::GameObject& BuildCarFlag(engine::GameObject& model, engine::Vector3 foot,
                                 const std::shared_ptr<engine::Material>& cloth,
                                 const std::shared_ptr<engine::Material>& pole);

} // namespace scenes

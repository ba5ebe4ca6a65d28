// What the garage needs of the car models beyond their rig records, found by name in the car
// container (so it works on a container that came along from another scene): each car's body
// mesh, tyre material and flag, the shared special-item list, and the work pick-up's light-bar
// rig and bed cabin.
#pragma once

#include "platform/engine/GameObject.h"
#include "platform/render/Material.h"

#include <memory>
#include <vector>

namespace scenes {

// The names the car builder gives these parts.
inline constexpr const char* kModelName = "Model";
inline constexpr const char* kBodyPaintName = "BodyPaint";
inline constexpr const char* kFlagName = "Flag";

struct CarGarageParts {
    std::vector<engine::Ref<engine::GameObject>> CarsBody; // by car id
    std::vector<std::shared_ptr<engine::Material>> CarTireMaterial;
    std::vector<engine::Ref<engine::GameObject>> FlagsObject;
    std::vector<engine::Ref<engine::GameObject>> SpecialItemObj; // its ten entries
    engine::Ref<engine::GameObject> LightBarObJects, ZamyadCabin;
};

// Missing parts stay empty references.
CarGarageParts FindCarGarageParts(const engine::GameObject& container);

} // namespace scenes

// The special items: entries of the garage's one special-item list, spread over the three
// models that have them. The classic saloon carries entries 0, 3 and 5 to 9 (rally parts),
// the work pick-up entries 1 and 2 (two bed cabins, under its cabin holder) and the trail jeep
// entry 4 (its grille). Every item starts hidden and draws its main part with the renderer on
// its own object, which is what the paint shop recolours. The work pick-up also gets the rig
// its light bars stand on; rig and cabin holder exclude each other, the cabin shown at first.
#pragma once

#include "platform/engine/GameObject.h"
#include "scenes/cars/BodyKitBuilder.h"
#include "scenes/cars/CarBodyBuilder.h"
#include "scenes/cars/CarCatalog.h"
#include "scenes/cars/CarModels.h"

#include <string>

namespace scenes {

inline constexpr int kSpecialItemCount = 10;

// Names the garage's lookups find the parts by.
std::string SpecialItemName(int entry);
inline constexpr const char* kLightBarRigName = "LightBarRig";
inline constexpr const char* kBedCabinName = "BedCabin";

struct SpecialItemsBuilt {
    engine::GameObject* lightBarRig = nullptr;
    engine::Vector3 lightBarAt; // where the light bars sit, in the rig's frame
};

// The items of the recipe's special set, if any.
SpecialItemsBuilt BuildSpecialItems(engine::GameObject& model, const CarRecipe& recipe,
                                    const CarEntry& car, const CarAnchors& anchors,
                                    const KitMaterials& materials);

} // namespace scenes

// Looking the garage's parts up by name under the car container.
#include "scenes/cars/CarParts.h"

#include "platform/render/MeshRenderer.h"
#include "scenes/cars/CarSpecialItems.h"

#include <string>

namespace scenes {

using engine::GameObject;
using engine::Transform;

namespace {

// The search goes depth first and does not test the root itself. A match deep under an earlier
// child wins over a later sibling, so names should be unique under the container.
GameObject* FindByName(const Transform& root, const std::string& name) {
    for (Transform* child : root.children()) {
        if (child->gameObject().name == name) return &child->gameObject();
        if (GameObject* found = FindByName(*child, name)) return found;
    }
    return nullptr;
}

GameObject* Child(const Transform& parent, const std::string& path) {
    Transform* found = parent.Find(path);
    return found ? &found->gameObject() : nullptr;
}

} // namespace

CarGarageParts FindCarGarageParts(const GameObject& container) {
    CarGarageParts parts;
    const Transform& cars = container.transform();
    for (Transform* car : cars.children()) {
        std::string model = kModelName;
        // Each car adds one entry to each of the three lists even when the part is missing,
        // because the lists are read by car id and a skipped entry would shift the cars after it.
        parts.CarsBody.emplace_back(Child(*car, model + "/" + kBodyPaintName));
        parts.FlagsObject.emplace_back(Child(*car, model + "/" + kFlagName));
        GameObject* tyre = Child(*car, "WheelModelFL/Tyre");
        auto* renderer = tyre ? tyre->GetComponent<engine::MeshRenderer>() : nullptr;
        parts.CarTireMaterial.push_back(
            renderer && !renderer->materials.empty() ? renderer->materials.front() : nullptr);
    }
    // These are shared rather than per car, so the whole container is searched, and the list
    // follows the entry numbers.
    for (int entry = 0; entry < kSpecialItemCount; ++entry)
        parts.SpecialItemObj.emplace_back(FindByName(cars, SpecialItemName(entry)));
    parts.LightBarObJects = FindByName(cars, kLightBarRigName);
    parts.ZamyadCabin = FindByName(cars, kBedCabinName);
    return parts;
}

} // namespace scenes

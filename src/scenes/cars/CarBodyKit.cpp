// Fitting the stored body kit while a car is built: the same stored items the garage's refresh
// shows, read the same way.
#include "scenes/cars/CarBodyKit.h"

#include "foundation/ProfileKeys.h"
#include "foundation/ProfileValues.h"
#include "garage/BodyKitMembers.h"
#include "scenes/cars/CarSpecialItems.h"

#include <algorithm>

namespace scenes {

using engine::GameObject;

namespace {

GameObject* FindUnder(const GameObject& root, const std::string& name) {
    for (engine::Transform* child : root.transform().children()) {
        if (child->gameObject().name == name) return &child->gameObject();
        if (GameObject* found = FindUnder(child->gameObject(), name)) return found;
    }
    return nullptr;
}

} // namespace

void FitStoredBodyKit(engine::Engine& engine, int carId, const kestrion::CarSportiManager& record,
                      GameObject& model) {
    using namespace kestrion;
    for (const BodyKitMember* member :
         {&kFrontBumpers, &kRearBumpers, &kSideSkirt, &kRoofBox, &kLightBar}) {
        // As in the garage, a member a car does not offer keeps the car's stock part.
        if (!member->Offers(carId)) continue;
        const CarSportiManager::Objects& variants = record.*member->variants;
        int count = std::min(member->count, static_cast<int>(variants.size()));
        int shown = StoredBodyKitItem(engine, *member, carId, count);
        for (int i = 0; i < count; ++i)
            if (const auto& v = variants[static_cast<size_t>(i)]) v->SetActive(i == shown);
    }
    if (kSpecialItem.Offers(carId)) {
        int shown = StoredBodyKitItem(engine, kSpecialItem, carId, kSpecialItemCount);
        for (int entry = 0; entry < kSpecialItemCount; ++entry)
            if (GameObject* item = FindUnder(model, SpecialItemName(entry)))
                item->SetActive(entry == shown);
    }
    bool light = GetBool(engine, keys::NissanIsLight);
    if (GameObject* rig = FindUnder(model, kLightBarRigName)) rig->SetActive(light);
    if (GameObject* cabin = FindUnder(model, kBedCabinName)) cabin->SetActive(!light);
}

} // namespace scenes

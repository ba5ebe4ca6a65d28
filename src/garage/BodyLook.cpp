// Paint or decal on a body, and the cabin and grille that follow it.
#include "garage/BodyLook.h"

#include "foundation/ProfileKeys.h"
#include "foundation/ProfileValues.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/PrefStore.h"

namespace kestrion {

namespace {

using MaterialRef = std::shared_ptr<engine::Material>;

// Decides which material a car body should show, paint or decal, puts it on the body mesh and
// copies it to the cabin of car 10 and the grille of car 13. The stored choice comes from the
// preferences, while the materials and scene objects come from the garage, so nothing is cached
// here. ShowStoredLook also sets the garage's BodyColorIsColor flag, which mode 3 of Cabin and
// Grille reads. A caller that changes the body must therefore update the mesh and the flag before
// it runs those modes.
constexpr int kCabinEntries[] = {1, 2};
// Like the cabin entries above, an index into the garage's SpecialItemObj list.
constexpr int kGrilleEntry = 4;

// Gives null for an index outside the list, so 3 in a list of three and -1 both miss. The result
// points into the vector and is good only until the vector changes.
template <class T> const T* At(const std::vector<T>& list, int i) {
    return i >= 0 && i < static_cast<int>(list.size()) ? &list[static_cast<size_t>(i)] : nullptr;
}

// Accepts both a missed lookup (null pointer) and an empty scene slot (null reference), which lets
// callers pass the result of At straight in.
engine::MeshRenderer* RendererOf(const engine::Ref<engine::GameObject>* object) {
    return object && *object ? (*object)->GetComponent<engine::MeshRenderer>() : nullptr;
}

} // namespace

MaterialRef BodyLook::Paint(int car) const {
    const engine::Ref<engine::GameObject>* object = At(garage_.Cars, car);
    auto* record = object && *object ? (*object)->GetComponent<CarSportiManager>() : nullptr;
    return record ? record->CarBody : nullptr;
}

MaterialRef BodyLook::FittedDecal(int car) const {
    const auto& decals = garage_.BodyTexturesColor;
    if (decals.empty()) return nullptr;
    const MaterialRef* fitted =
        At(decals, garage_.engine().prefs().GetInt(keys::BodyTextureIsBuyed(car)));
    // An empty slot at a valid index is returned as null and does not become decal 0; the callers
    // then fall back to the paint.
    return fitted ? *fitted : decals.front();
}

bool BodyLook::IsTextured(int car) const {
    return GetBool(garage_.engine(), keys::IsTextured(car));
}

void BodyLook::ShowOnBody(int car, const MaterialRef& material) const {
    if (auto* renderer = RendererOf(At(garage_.CarsBody, car)); renderer && material)
        renderer->SetMaterial(material);
}

MaterialRef BodyLook::OnBody(int car) const {
    auto* renderer = RendererOf(At(garage_.CarsBody, car));
    return renderer && !renderer->materials.empty() ? renderer->materials.front() : nullptr;
}

MaterialRef BodyLook::StoredLook(int car) const {
    MaterialRef decal = IsTextured(car) ? FittedDecal(car) : nullptr;
    return decal ? decal : Paint(car);
}

void BodyLook::ShowStoredLook(int car) const {
    MaterialRef decal = IsTextured(car) ? FittedDecal(car) : nullptr;
    ShowOnBody(car, decal ? decal : Paint(car));
    // The flag follows what was found, not what was stored: with IsTextured set but no decal
    // available, the body gets paint and the flag is true.
    garage_.BodyColorIsColor = decal == nullptr;
}

void BodyLook::ShowOn(int specialItem, const MaterialRef& material) const {
    if (auto* renderer = RendererOf(At(garage_.SpecialItemObj, specialItem)); renderer && material)
        renderer->SetMaterial(material);
}

void BodyLook::ShowOnCabin(const MaterialRef& material) const {
    for (int entry : kCabinEntries)
        ShowOn(entry, material);
}

// Modes 0 and 1 apply a choice and store it, mode 2 applies the stored choice again, and mode 3
// follows the body as it looks now without storing anything.
void BodyLook::Cabin(int num) const {
    prefs::PrefStore& prefs = garage_.engine().prefs();
    switch (num) {
    case kCabinBodyLook:
        ShowOnCabin(StoredLook(kCabinCar));
        prefs.SetInt(keys::NissanCabinColor, kCabinBodyLook);
        return;
    case kCabinBlack:
        ShowOnCabin(garage_.CabinBlackMaterial);
        prefs.SetInt(keys::NissanCabinColor, kCabinBlack);
        return;
    case 2: {
        int stored = prefs.GetInt(keys::NissanCabinColor);
        // The check limits the recursion to one level, since modes 0 and 1 do not call back. Any
        // other stored number leaves the cabin as it is.
        if (stored == kCabinBodyLook || stored == kCabinBlack) Cabin(stored);
        return;
    }
    case 3:
        // A stored black cabin wins over the body's look. Otherwise the material is taken from the
        // mesh when a decal shows, so a decal that is being previewed and is not yet stored
        // reaches the cabin too.
        if (prefs.GetInt(keys::NissanCabinColor) == kCabinBlack)
            ShowOnCabin(garage_.CabinBlackMaterial);
        else
            ShowOnCabin(garage_.BodyColorIsColor ? Paint(kCabinCar) : OnBody(kCabinCar));
        return;
    default:
        return;
    }
}

// Mode 3 copies the look on screen, previews included, while mode 0 goes by the preferences.
// Unlike the cabin, the grille has no stored colour of its own.
void BodyLook::Grille(int num) const {
    switch (num) {
    case 3:
        ShowOn(kGrilleEntry, garage_.BodyColorIsColor ? Paint(kGrilleCar) : OnBody(kGrilleCar));
        return;
    case 0:
        ShowOn(kGrilleEntry, StoredLook(kGrilleCar));
        return;
    default:
        return;
    }
}

} // namespace kestrion

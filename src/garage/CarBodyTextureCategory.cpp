// Body decals: previewing, fitting and buying them, and the body mesh's material on refresh.
#include "garage/CarBodyTextureCategory.h"

#include "foundation/ProfileKeys.h"
#include "foundation/ProfileValues.h"
#include "garage/BodyLook.h"
#include "platform/engine/Engine.h"

namespace kestrion {

namespace {

// The synchronisers' modes: re-apply the stored cabin colour, or follow the body's new look.
constexpr int kCabinStored = 2, kFollowBody = 3;

} // namespace

// Shows a chosen decal on the car's body and keeps the cabin and grille in step with it. A click
// goes through CarBodyTexture to the shared item logic, which relies on Fit for the mesh and
// Fitted for the stored switch, while Refresh puts the stored look back.
KES_REFLECT(CarBodyTextureCategory) {
    using C = CarBodyTextureCategory;
    RegisterManager(t);
    t.Handler("CarBodyTexture", &C::CarBodyTexture);
    t.Field<int>("BodyTextureId", &C::highlighted);
    t.Field<std::vector<int>>("BodyTexturerPrice", &C::prices);
    t.Field<std::vector<engine::Ref<engine::GameObject>>>("TexturesLock", &C::locks);
}

CarBodyTextureCategory::CarBodyTextureCategory(SportiMenuManager& garage)
    : ItemCategory(garage, kInfo, {keys::BodyTexture, keys::BodyTextureIsBuyed}, {}) {}

void CarBodyTextureCategory::Fit(int item) {
    const auto& decals = garage.BodyTexturesColor;
    if (item >= 0 && item < static_cast<int>(decals.size()))
        BodyLook(garage).ShowOnBody(car(), decals[static_cast<size_t>(item)]);
}

// Without this switch the stored look would still be the paint, whatever decal number is recorded
// as fitted.
void CarBodyTextureCategory::Fitted(int) {
    SetBool(garage.engine(), keys::IsTextured(car()), true);
}

void CarBodyTextureCategory::SyncBodyParts(int cabinMode) const {
    garage.NissanCabinColorManager(cabinMode);
    garage.WranglerAngryColorCheck(kFollowBody);
}

void CarBodyTextureCategory::CarBodyTexture(int id) {
    if (!IsItem(id)) return Item(id); // logged there
    garage.BodyColorIsColor = false;
    Item(id);
    // Follows Item because mode 3 copies the material from the body mesh; run earlier, it would
    // copy the look from before the click.
    SyncBodyParts(kFollowBody);
}

void CarBodyTextureCategory::Open() {
    ItemCategory::Open();
    ShowBuyButton(false);
}

void CarBodyTextureCategory::Refresh() {
    if (IsItem(highlighted)) ShowItemPrice(highlighted);
    // Takes a previewed decal that was not bought off the body again, also on closing, since Close
    // runs Refresh. It sets the flag the grille reads in the next step.
    BodyLook(garage).ShowStoredLook(car());
    SyncBodyParts(kCabinStored);
}

} // namespace kestrion

// Flags: choosing, buying, taking off, and the flag's picture and switch on refresh.
#include "garage/FlagTextureCategory.h"

#include "foundation/ProfileKeys.h"
#include "foundation/ProfileValues.h"
#include "platform/engine/Engine.h"

namespace kestrion {

// Puts a flag picture on the viewed car and keeps two separate facts: which flag is fitted, and
// whether the flag is shown at all. Choosing a flag makes the object and the purchase panel
// visible before the shared item logic runs, and Refresh sets visibility back to the stored
// switch.
KES_REFLECT(FlagTextureCategory) {
    using C = FlagTextureCategory;
    RegisterManager(t);
    t.Handler("FlagTexture", &C::FlagTexture);
    t.Field<int>("FlagTextureId", &C::highlighted);
    t.Field("FlagTextures", &C::FlagTextures);
    t.Field<std::vector<int>>("FlagTexturePrice", &C::prices);
    t.Field<std::vector<engine::Ref<engine::GameObject>>>("FlagsLock", &C::locks);
    t.Field("FlagsObject", &C::FlagsObject);
}

FlagTextureCategory::FlagTextureCategory(SportiMenuManager& garage)
    : ItemCategory(garage, kInfo, {keys::FlagTexture, keys::FlagTextureIsBuyed}, {}) {}

void FlagTextureCategory::ShowFlag(bool shown) const {
    // A negative car id turns into a huge unsigned number here and fails the bounds check below.
    size_t id = static_cast<size_t>(car());
    if (id < FlagsObject.size() && FlagsObject[id]) FlagsObject[id]->SetActive(shown);
}

// Hides the base class's version without a parameter. Manager still calls the base one, which
// shows the panel before Open runs.
void FlagTextureCategory::ShowPurchasePanel(bool shown) const {
    if (garage.SportiBuyMenu) garage.SportiBuyMenu->SetActive(shown);
}

void FlagTextureCategory::Fit(int item) {
    CarSportiManager* record = garage.ViewedRecord();
    if (!record || !record->FlagMaterial) return;
    // Changes the texture inside the car's own flag material; whether the flag object is visible
    // is handled apart from this.
    if (item >= 0 && item < static_cast<int>(FlagTextures.size()))
        record->FlagMaterial->SetMainTexture(FlagTextures[static_cast<size_t>(item)]);
}

void FlagTextureCategory::Fitted(int) {
    SetBool(garage.engine(), keys::IsFlag(car()), true);
}

void FlagTextureCategory::FlagTexture(int id) {
    if (!IsItem(id)) return Item(id); // logged there
    ShowFlag(true);
    ShowPurchasePanel(true);
    Item(id);
}

void FlagTextureCategory::Open() {
    ItemCategory::Open();
    // The panel appears with the first flag chosen.
    ShowPurchasePanel(false);
}

void FlagTextureCategory::Refresh() {
    ItemCategory::Refresh();
    // A flag that was only previewed disappears here if the stored switch is off.
    ShowFlag(GetBool(garage.engine(), keys::IsFlag(car())));
}

void FlagTextureCategory::Special() {
    ShowFlag(false);
    ShowPurchasePanel(false);
    SetBool(garage.engine(), keys::IsFlag(car()), false);
}

} // namespace kestrion

// The body-kit family's steps, once for every member.
#include "garage/BodyKitCategory.h"

#include "foundation/ProfileKeys.h"
#include "foundation/ProfileValues.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/PrefStore.h"

#include <algorithm>

namespace kestrion {

namespace {

// Shows, fits and restores the variants of one body-kit member, whose record supplies the lists,
// keys and extra steps. Choose() passes the id to the base class and then previews car 10's rig or
// cabin; Check() switches the variants, and Fitted() stores which of the two parts car 10 keeps.
// Refresh() brings the screen back to the stored state, but stops early for a car the member is
// not offered on. The car is looked up on each call, so no per-car state is held here.
void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

} // namespace

KES_REFLECT(BodyKitCategory) {}

// The member is kept by reference and must outlive the category; BodyKitPart passes its template
// argument, which has static storage.
BodyKitCategory::BodyKitCategory(SportiMenuManager& garage, const BodyKitMember& member)
    : ItemCategory(garage, member.info, member.keys, {.freeFirstItem = member.freeFirstItem}),
      member_(member) {}

int StoredBodyKitItem(engine::Engine& engine, const BodyKitMember& member, int car,
                      int variantCount) {
    std::string key = member.keys.fitted(car);
    if (!engine.prefs().HasKey(key)) return member.DefaultItem();
    int item = engine.prefs().GetInt(key);
    // The first test matters because -1 means the member has no empty choice: without it a stored
    // -1 would match and be returned as an item.
    bool none = member.noneItem >= 0 && item == member.noneItem;
    if (none || (item >= 0 && item < variantCount)) return item;
    engine.log().Info(key + " holds " + std::to_string(item) + ", which is no item: item " +
                      std::to_string(member.DefaultItem()) + " is shown");
    return member.DefaultItem();
}

// --- Variants ---------------------------------------------------------------------------

int BodyKitCategory::VariantCount() const {
    if (!member_.variants) return static_cast<int>(garage.SpecialItemObj.size());
    const CarSportiManager* record = garage.ViewedRecord();
    if (!record) return 0;
    // The fixed count, as far as the car supplies it.
    return std::min(member_.count, static_cast<int>((record->*member_.variants).size()));
}

engine::GameObject* BodyKitCategory::Variant(int id) const {
    if (id < 0 || id >= VariantCount()) return nullptr;
    size_t i = static_cast<size_t>(id);
    if (!member_.variants) return garage.SpecialItemObj[i].get();
    // ViewedRecord() is not null here, since without a record VariantCount() is 0 and every id was
    // turned away above.
    return (garage.ViewedRecord()->*member_.variants)[i].get();
}

void BodyKitCategory::Check(int id) {
    if (IsNone(id)) {
        // The empty choice is always bought and fitted.
        prefs().SetInt(member_.keys.fitted(car()), id);
        prefs().SetInt(member_.keys.bought(id, car()), kBoughtMark);
    }
    // Hiding comes first, so an id without a variant leaves them all hidden.
    for (int i = 0; i < VariantCount(); ++i)
        if (engine::GameObject* v = Variant(i)) v->SetActive(false);
    if (engine::GameObject* shown = Variant(id)) shown->SetActive(true);
}

int BodyKitCategory::FittedItem() const {
    // Uses the fixed count rather than VariantCount(), which is 0 while no record is viewed and
    // would make each stored variant look invalid.
    int count = member_.variants ? member_.count : static_cast<int>(garage.SpecialItemObj.size());
    return StoredBodyKitItem(garage.engine(), member_, car(), count);
}

// --- Car 10 -----------------------------------------------------------------------------

void BodyKitCategory::CheckIsLight() {
    bool light = GetBool(garage.engine(), keys::NissanIsLight);
    SetActive(garage.LightBarObJects, light);
    SetActive(garage.ZamyadCabin, !light);
    Log(light ? "Is Light" : "Is Not Light");
}

void BodyKitCategory::ShowCar10Parts(int id) {
    // Only a preview: nothing is stored, so the next refresh puts the saved choice back.
    if (car() != kZamyad) return;
    switch (member_.car10) {
    case Car10Part::LightBarRig:
        // Any highlighted light bar stands on the rig.
        SetActive(garage.LightBarObJects, true);
        SetActive(garage.ZamyadCabin, false);
        return;
    case Car10Part::Cabin: {
        if (id == 1) {
            SetActive(garage.LightBarObJects, false);
            SetActive(garage.ZamyadCabin, true);
        }
        // Items 1 and 2 both offer the two colour buttons, but only item 1 brings the cabin back;
        // item 2 leaves rig and cabin as they are.
        bool cabin = id == 1 || id == 2;
        SetActive(garage.BlackColorBtn, cabin);
        SetActive(garage.CarBodyColorBtn, cabin);
        return;
    }
    case Car10Part::None:
        return;
    }
}

// Makes the preview of ShowCar10Parts() lasting. Special items other than 1 leave the stored
// choice alone.
void BodyKitCategory::Fitted(int id) {
    if (car() != kZamyad) return;
    if (member_.car10 == Car10Part::LightBarRig)
        SetBool(garage.engine(), keys::NissanIsLight, true);
    if (member_.car10 == Car10Part::Cabin && id == 1)
        SetBool(garage.engine(), keys::NissanIsLight, false);
}

// --- Modes ------------------------------------------------------------------------------

void BodyKitCategory::Choose(int id) {
    Item(id);
    if (IsItem(id)) ShowCar10Parts(id);
}

void BodyKitCategory::Open() {
    ItemCategory::Open();
    // Has to follow the base class's opening, which could otherwise decide the button's state
    // last.
    if (member_.hideBuyOnOpen) ShowBuyButton(false);
}

void BodyKitCategory::ShowCategoryButton(bool offered) {
    if (categoryButton) categoryButton->interactable = offered;
    SetActive(categoryCover, !offered);
}

void BodyKitCategory::Refresh() {
    if (member_.car10 == Car10Part::Cabin) {
        // The cabin and the grille take the body's look first.
        CallGarage("NissanCabinColorManager", 2);
        CallGarage("WranglerAngryColorCheck", 3);
        SetActive(garage.BlackColorBtn, false);
        SetActive(garage.CarBodyColorBtn, false);
    }
    if (member_.offeredCars != BodyKitMember::kAllCars) {
        bool offered = member_.Offers(car());
        ShowCategoryButton(offered);
        // No car's items stay on offer in a menu left open while stepping to a car without
        // them, where a purchase would buy nothing that shows.
        for (size_t i = 0; i < carMenus.size(); ++i)
            SetActive(carMenus[i], offered && member_.carMenus[i].car == car());
        // Not offered: the car's variants stay as they are, and nothing is for sale.
        if (!offered) {
            // The buy button is touched only while this category is open, since another open
            // category may be using it.
            if (isOpen()) ShowBuyButton(false);
            return;
        }
    }
    ItemCategory::Refresh();
    // Runs last so that the stored choice replaces whatever rig or cabin a preview left showing.
    if (member_.car10 != Car10Part::None) CheckIsLight();
}

void BodyKitCategory::Buy() {
    // Also refuses a car id outside 0..14, for which Offers() is false.
    if (member_.Offers(car())) ItemCategory::Buy();
}

void BodyKitCategory::Special() {
    if (member_.noticeOnMode3) garage.Notice(kItemNotForThisCar);
}

void BodyKitCategory::CallGarage(const char* handler, int argument) {
    // The paint shop's synchronisers, reached by name: the body kit needs only their effect.
    if (const engine::HandlerInfo* h = garage.Type().FindHandler(handler))
        h->invoke(garage, engine::Value{argument});
}

} // namespace kestrion

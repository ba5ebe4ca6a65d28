// The protocol's steps for a row of items.
#include "garage/ItemCategory.h"

#include "platform/prefs/PrefStore.h"

namespace kestrion {

// Runs the item steps over two stored keys, bought and fitted. Choosing an item shows it and
// stores it as fitted only if it is bought; Refresh puts the stored item back, which drops an
// unbought preview. Callers check IsItem first, since ShowItemPrice indexes prices unchecked.
KES_REFLECT(ItemCategory) {}

void ItemCategory::ShowItemPrice(int id) const {
    bool bought = IsItemBought(id);
    ShowPrice(bought ? 0 : prices[static_cast<size_t>(id)]);
    ShowBuyButton(!bought);
}

void ItemCategory::Item(int id) {
    if (!IsItem(id)) return Log(std::string(info().manager) + ": no item " + std::to_string(id));
    highlighted = id;
    Fit(id);
    ShowItemPrice(id);
    if (!IsItemBought(id)) return;
    prefs().SetInt(keys_.fitted(car()), id);
    Fitted(id);
}

int ItemCategory::FittedItem() const {
    std::string key = keys_.fitted(car());
    int item = prefs().GetInt(key);
    return prefs().HasKey(key) && IsItem(item) ? item : 0;
}

void ItemCategory::Open() {
    // Marked before the locks are drawn, so that item 0 already counts as bought there.
    if (rules_.freeFirstItem) prefs().SetInt(keys_.bought(0, car()), kBoughtMark);
    GarageCategory::Open();
    ShowLocks(locks, [this](int i) { return IsItemBought(i); });
}

void ItemCategory::Refresh() {
    if (IsItem(highlighted)) ShowItemPrice(highlighted);
    Fit(FittedItem());
}

void ItemCategory::Buy() {
    if (!IsItem(highlighted)) return;
    if (IsItemBought(highlighted)) return; // bought once per car: never paid for twice
    if (!Pay(prices[static_cast<size_t>(highlighted)])) return;
    prefs().SetInt(keys_.bought(highlighted, car()), kBoughtMark);
    if (static_cast<size_t>(highlighted) < locks.size() && locks[static_cast<size_t>(highlighted)])
        locks[static_cast<size_t>(highlighted)]->SetActive(false);
    // Stored before Refresh, which reads this key through FittedItem and would otherwise put the
    // previous item back on the car.
    prefs().SetInt(keys_.fitted(car()), highlighted);
    Fitted(highlighted);
    if (rules_.closeAfterBuy)
        Manager(1);
    else
        Refresh();
}

} // namespace kestrion

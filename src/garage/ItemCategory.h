// A category that is a row of items, each bought once per car and then fitted by choosing it:
// the protocol's item steps in full. A category built on it says how an item shows on the car
// and where it departs (a free item 0, closing after a purchase, its own default).
#pragma once

#include "garage/GarageCategory.h"

#include <string>
#include <vector>

namespace kestrion {

struct ItemKeys {
    std::string (*bought)(int item, int car); // holds 3 once bought
    std::string (*fitted)(int car);           // the item on the car
};

class ItemCategory : public GarageCategory {
    KES_COMPONENT(ItemCategory, GarageCategory)

public:
    // Registered by each category under its own names ("<Category>Id", "...Price", "...Lock").
    int highlighted = 0; // the last item given to the item handler
    std::vector<int> prices;
    std::vector<engine::Ref<engine::GameObject>> locks;

    // The item handler: shows item `id` on the car; a bought one is fitted at once.
    void Item(int id);

protected:
    struct Rules {
        bool freeFirstItem = false; // opening the menu marks item 0 bought
        bool closeAfterBuy = false; // a purchase closes the menu (mode 1) instead of mode 2
    };
    ItemCategory(SportiMenuManager& garage, const CategoryInfo& info, ItemKeys keys, Rules rules)
        : GarageCategory(garage, info), keys_(keys), rules_(rules) {}

    // Puts item `item` on the viewed car.
    virtual void Fit(int item) = 0;
    // The fitted item as stored; item 0 when none is stored or the stored one is no item.
    virtual int FittedItem() const;
    // Item `id` has just become the fitted item, chosen or bought, before any refresh.
    virtual void Fitted(int /*id*/) {}

    void Open() override;
    void Refresh() override;
    void Buy() override;

    bool IsItem(int id) const { return id >= 0 && id < static_cast<int>(prices.size()); }
    bool IsItemBought(int id) const { return IsBought(keys_.bought(id, car())); }
    // "0" and no buy button for a bought item, else its price and the buy button.
    void ShowItemPrice(int id) const;

private:
    ItemKeys keys_;
    Rules rules_;
};

} // namespace kestrion

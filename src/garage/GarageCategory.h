// The protocol every garage tuning category follows, and the shared steps it is made of.
//
// How a new category plugs in:
//   1. Write src/garage/<Name>Category.{h,cpp}: a class deriving from GarageCategory (or from
//      ItemCategory for a row of items bought one by one), with a `static constexpr
//      CategoryInfo kInfo` giving its number (the `SportiBuyId` that buys in it), manager
//      handler name, caption and menu parameter.
//   2. Override only the modes where it departs from the protocol below.
//   3. In its KES_REFLECT, call RegisterManager(t) and register its own fields and handlers
//      under their names; the controller offers them as its own.
//   4. Add the class to the list in GarageCategories.cpp. The refresh order already names
//      every category; one that is not in the list is simply skipped.
//
// Modes of `<Category>Manager(num)`: 0 open the menu, 1 close it (refresh, then hide), 2
// refresh (price text and buy button for the highlighted item, then put the fitted item on
// the viewed car), 3 category-specific, 4 buy the highlighted item. Other values go to
// OwnMode, which does nothing unless the category has modes of its own.
// Bought marks hold 3 under prefix + item + car; the fitted item sits under prefix + "IsBuyed"
// + car; both come from the key builders of foundation/ProfileKeys.h.
#pragma once

#include "garage/SportiMenuManager.h"
#include "platform/engine/Object.h"
#include "platform/engine/Reflection.h"

#include <string>
#include <vector>

namespace prefs {
class PrefStore;
}

namespace kestrion {

// The mark of a bought item or stage.
inline constexpr int kBoughtMark = 3;

struct CategoryInfo {
    static constexpr int kNoBuyId = -1; // a category with a buy button of its own

    int number = kNoBuyId;          // the `SportiBuyId` that buys in this category
    const char* manager = "";       // "<Category>Manager"
    const char* caption = "";       // shown over the purchase panel while the menu is open
    const char* menuParameter = ""; // the garage animator's int: 2 opens the menu, 3 closes it
};

class GarageCategory : public engine::Object {
    KES_COMPONENT(GarageCategory, engine::Object)

public:
    GarageCategory(SportiMenuManager& garage, const CategoryInfo& info)
        : garage(garage), info_(info) {}
    ~GarageCategory() override = default;

    const CategoryInfo& info() const { return info_; }
    // Between mode 0 and mode 1.
    bool isOpen() const { return open_; }
    // The category manager: runs mode `num`.
    void Manager(int num);

protected:
    virtual void Open();        // mode 0
    virtual void Close();       // mode 1
    virtual void Refresh() = 0; // mode 2
    virtual void Special() {}   // mode 3
    virtual void Buy() = 0;     // mode 4
    virtual void OwnMode(int) {}

    // Shared steps.
    int car() const { return garage.ViewedCarId(); }
    prefs::PrefStore& prefs() const;
    bool IsBought(const std::string& markKey) const;
    void SetMenu(int value) const;
    void ShowPrice(int price) const;
    void ShowCaption() const;
    void ShowBuyButton(bool shown) const;
    void ShowPurchasePanel() const;
    // Spends `price` when the balance covers it; otherwise the garage's notice, nothing else.
    bool Pay(int price) const;
    // Lock overlay i shown exactly when `bought(i)` is false.
    template <class Pred>
    static void ShowLocks(const std::vector<engine::Ref<engine::GameObject>>& locks, Pred bought) {
        for (size_t i = 0; i < locks.size(); ++i)
            if (locks[i]) locks[i]->SetActive(!bought(static_cast<int>(i)));
    }
    void Log(const std::string& line) const;

    SportiMenuManager& garage;

private:
    CategoryInfo info_;
    bool open_ = false;
};

// Registers a category's manager handler under its name.
template <class T> void RegisterManager(engine::TypeBuilder<T>& t) {
    t.Handler(T::kInfo.manager, static_cast<void (T::*)(int)>(&T::Manager));
}

} // namespace kestrion

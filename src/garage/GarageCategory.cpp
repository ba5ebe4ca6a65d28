// The protocol's mode dispatch and the steps every category shares.
#include "garage/GarageCategory.h"

#include "platform/engine/Engine.h"
#include "platform/prefs/PrefStore.h"

namespace kestrion {

// Turns a mode number into the matching virtual step and supplies the small display and payment
// steps that categories are built from. Opening records the category as the one purchases go to,
// and closing refreshes before it hides the menu. Widgets are checked before use, so a scene
// without one of them skips that step.
KES_REFLECT(GarageCategory) {}

void GarageCategory::Manager(int num) {
    switch (num) {
    case 0:
        open_ = true;
        // A category with a buy button of its own does not use the shared purchase panel.
        if (info_.number != CategoryInfo::kNoBuyId) ShowPurchasePanel();
        return Open();
    case 1:
        // Cleared first, so isOpen() is already false when the garage decides below about hiding
        // the purchase panel.
        open_ = false;
        Close();
        return garage.HidePurchaseWhenNoMenuIsOpen();
    case 2:
        return Refresh();
    case 3:
        return Special();
    case 4:
        return Buy();
    default:
        return OwnMode(num);
    }
}

void GarageCategory::Open() {
    garage.SportiBuyId = info_.number;
    ShowCaption();
    // The price stays at 0 until a later step shows one for an item.
    ShowPrice(0);
    SetMenu(2);
}

void GarageCategory::Close() {
    Refresh();
    SetMenu(3);
}

prefs::PrefStore& GarageCategory::prefs() const {
    return garage.engine().prefs();
}

bool GarageCategory::IsBought(const std::string& markKey) const {
    // Any stored number other than 3 counts as not bought, including 1.
    return prefs().GetInt(markKey) == kBoughtMark;
}

void GarageCategory::SetMenu(int value) const {
    if (garage.Anim) garage.Anim->SetInteger(info_.menuParameter, value);
}

void GarageCategory::ShowPrice(int price) const {
    if (garage.CurrentCarSpotiBuyPrice)
        garage.CurrentCarSpotiBuyPrice->text = std::to_string(price);
}

void GarageCategory::ShowCaption() const {
    if (garage.CurrentCarSpotiBuyPriceName)
        garage.CurrentCarSpotiBuyPriceName->text = info_.caption;
}

void GarageCategory::ShowBuyButton(bool shown) const {
    if (garage.SportBuyBtn) garage.SportBuyBtn->SetActive(shown);
}

void GarageCategory::ShowPurchasePanel() const {
    if (garage.SportiBuyMenu) garage.SportiBuyMenu->SetActive(true);
}

// With a balance of 300 and a price of 500 it shows the notice, spends nothing and returns false.
// A caller should record a purchase only after true, as the coins are spent by then.
bool GarageCategory::Pay(int price) const {
    if (!garage.wallet.CanAfford(price)) {
        garage.Notice(kNotEnoughCoinsGarage);
        return false;
    }
    garage.BuyCoin(price);
    return true;
}

void GarageCategory::Log(const std::string& line) const {
    garage.engine().log().Info(line);
}

} // namespace kestrion

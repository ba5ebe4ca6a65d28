// The tab bar of the three pages, following the pages' scroll bar.
#include "menu/MenuManager.h"

namespace kestrion {

namespace {
// Single-precision thresholds between the pages; a value exactly on one changes nothing.
constexpr float kShopBelow = 0.2498686f;
constexpr float kSettingsAbove = 0.7498685f;
} // namespace

void MenuManager::ChangeMenuTab() {
    if (!SCRBarr) return;
    const float v = SCRBarr->value();
    int current;
    if (v < kShopBelow)
        current = 0;
    else if (v > kShopBelow && v < kSettingsAbove)
        current = 1;
    else if (v > kSettingsAbove)
        current = 2;
    else
        return;
    engine::Ref<engine::Image>* images[3] = {&Shop, &Home, &Setting};
    engine::Ref<engine::Text>* labels[3] = {&ShopTxt, &HomeTxt, &SettingTxt};
    for (int tab = 0; tab < 3; ++tab) {
        if (*images[tab]) (*images[tab])->SetEnabled(tab == current);
        if (*labels[tab]) (*labels[tab])->color = tab == current ? SelectColor : DefultColor;
    }
}

void MenuManager::ToShopMenu() {
    if (SCRBarr) SCRBarr->SetValue(0);
    ChangeMenuTab();
}

} // namespace kestrion

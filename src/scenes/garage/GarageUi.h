// What the garage interface's builders share: the interface root, the controller its controls
// bind to, the garage data and the menu's look. Category menus are built through it: each is
// a panel under "Menus" named after its animator parameter, which the garage animator slides
// up on 2 and away on 3, and a button in one of the three sections of the bottom strip.
#pragma once

#include "garage/GarageCategory.h"
#include "garage/SportiMenuManager.h"
#include "menu/MenuManager.h"
#include "scenes/SceneArt.h"
#include "scenes/garage/GarageData.h"
#include "scenes/ui/UiKit.h"

#include <functional>
#include <string>
#include <vector>

namespace scenes {

struct GarageUi {
    engine::GameObject& root; // "SportiUI"
    kestrion::SportiMenuManager& garage;
    kestrion::MenuManager& menu;
    const GarageData& data;
    const SceneArt& art;

    // The strip's sections (the tabs): personal, body, upgrade.
    enum Section { kPersonal = 0, kBody = 1, kUpgrade = 2 };
    static constexpr int kSlotsPerSection = 7;

    // The category's menu panel (hidden below the screen), with its title and close button.
    engine::GameObject& CategoryMenu(const kestrion::CategoryInfo& info,
                                     const std::string& title) const;
    // A button in the bottom strip that opens the category's menu.
    engine::Button& StripButton(Section section, int slot, const std::string& label,
                                const kestrion::CategoryInfo& info) const;
    // A row of item buttons in a menu for items first .. first + count - 1, each calling
    // `handler` with its item id and labelled by `label` (or showing `picture`, where given),
    // with a lock overlay over every one (returned in order).
    std::vector<engine::Ref<engine::GameObject>>
    ItemRow(engine::GameObject& menu, const char* handler, int first, int count, float y,
            const std::function<std::string(int id)>& label,
            const std::function<std::shared_ptr<engine::Sprite>(int id)>& picture = {}) const;
    // The same for the items `ids`, in that order.
    std::vector<engine::Ref<engine::GameObject>>
    ItemRow(engine::GameObject& menu, const char* handler, const std::vector<int>& ids, float y,
            const std::function<std::string(int id)>& label,
            const std::function<std::shared_ptr<engine::Sprite>(int id)>& picture = {}) const;
};

// The garage interface on the menu's canvas, hidden until the player enters the garage, wired
// to the garage controller and the menu. Needs the showroom and the car container.
GarageUi BuildGarageInterface(engine::GameObject& canvas, kestrion::MenuManager& menu,
                              const SceneArt& art, const GarageData& data);
// The interface built before, for a later step that adds category menus to it.
GarageUi ExistingGarageUi(kestrion::MenuManager& menu, const SceneArt& art, const GarageData& data);
// The garage animator over every category menu built so far; run again after adding menus.
void BuildGarageAnimator(const GarageUi& ui);

} // namespace scenes

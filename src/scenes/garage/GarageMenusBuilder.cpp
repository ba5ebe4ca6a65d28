// Category menus: the panel every category's menu is, the strip buttons that open them, rows
// of item buttons with their locks, and the garage animator that slides the menus.
#include "scenes/garage/GarageUi.h"

#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorPresets.h"
#include "scenes/garage/GarageArt.h"

namespace scenes {

namespace {

using engine::GameObject;

// Builds the shared pieces of a garage category from its CategoryInfo: a panel under "Menus", a
// strip button that calls the same handler as the panel's close button with another number, and
// rows of item buttons that call back with their id. The interface tree must exist first, since
// parents are found by path under the root. The animator step comes after the menus: it turns each
// child of "Menus" into a sliding layer and takes the parameter from the child's name, so that one
// name ties panel, parameter and path together.
constexpr engine::Vector2 kMenuShown{0, -250}, kMenuHidden{0, -560};
constexpr engine::Vector2 kBadgeShown{470, 215}, kBadgeHidden{900, 215};
constexpr float kMenuSeconds = 0.25f;
constexpr float kItemWidth = 118, kItemGap = 8;

// The path must lead to an object already in the tree, as the search result is used at once.
GameObject& Child(GameObject& parent, const char* path) {
    return parent.transform().Find(path)->gameObject();
}

} // namespace

GameObject& GarageUi::CategoryMenu(const kestrion::CategoryInfo& info,
                                   const std::string& title) const {
    const InterfaceData& look = art.ui;
    GameObject& menus = Child(root, "Menus");
    GameObject& panel =
        ui::Panel(menus, info.menuParameter, {kMenuHidden, {1280, 220}}, look.Colour("panelSolid"))
            .gameObject();
    ui::Label(panel, "Title", title, {{520, 82}, {220, 40}}, 28, look.Colour("accent"),
              engine::TextAnchor::MiddleRight);
    // The number tells the category's handler what is asked: 1 from here closes the menu, 0 from
    // the strip button opens it.
    ui::Button(panel, "Close", data.Text("close"), {{-560, 82}, {140, 44}},
               look.Colour("panelLight"), look.Colour("text"), {&garage, info.manager, 1});
    return panel;
}

engine::Button& GarageUi::StripButton(Section section, int slot, const std::string& label,
                                      const kestrion::CategoryInfo& info) const {
    const InterfaceData& look = art.ui;
    GameObject& strip =
        Child(root, ("DownMenu/StripContent/Section" + std::to_string(section)).c_str());
    // Slots count from the right around a centred middle: slot 0 sits at (3 - 0) * 176 = 528, slot
    // 3 at 0 and slot 6 at -528. The step of 176 leaves 10 units between buttons 166 wide.
    float x = (static_cast<float>(kSlotsPerSection - 1) / 2 - static_cast<float>(slot)) * 176;
    return ui::Button(strip, info.manager, label, {{x, 0}, {166, 96}}, look.Colour("panelLight"),
                      look.Colour("text"), {&garage, info.manager, 0});
}

std::vector<engine::Ref<GameObject>>
GarageUi::ItemRow(GameObject& menu, const char* handler, int first, int count, float y,
                  const std::function<std::string(int id)>& label,
                  const std::function<std::shared_ptr<engine::Sprite>(int id)>& picture) const {
    std::vector<int> ids;
    for (int i = 0; i < count; ++i)
        ids.push_back(first + i);
    return ItemRow(menu, handler, ids, y, label, picture);
}

std::vector<engine::Ref<GameObject>>
GarageUi::ItemRow(GameObject& menu, const char* handler, const std::vector<int>& ids, float y,
                  const std::function<std::string(int id)>& label,
                  const std::function<std::shared_ptr<engine::Sprite>(int id)>& picture) const {
    const InterfaceData& look = art.ui;
    std::vector<engine::Ref<GameObject>> locks;
    auto padlock = art::Padlock();
    int count = static_cast<int>(ids.size());
    // One gap fewer than items: five span 5 * 126 - 8 = 622. The first is then centred at 311 - 59
    // - 60 = 192 and the last at -312, so the row's middle lies at -60. An empty list skips the
    // loop and returns no locks.
    float span = static_cast<float>(count) * (kItemWidth + kItemGap) - kItemGap;
    for (int i = 0; i < count; ++i) {
        int id = ids[static_cast<size_t>(i)];
        // The first item on the right, where the player starts reading.
        float x = span / 2 - kItemWidth / 2 - static_cast<float>(i) * (kItemWidth + kItemGap) - 60;
        engine::Button& item = ui::Button(
            menu, std::string(handler) + std::to_string(id), label(id), {{x, y}, {kItemWidth, 56}},
            look.Colour("panelLight"), look.Colour("text"), {&garage, handler, id});
        // There is no sprite when no function was passed or when it returned null for this id; the
        // text label then stands alone.
        if (auto sprite = picture ? picture(id) : nullptr)
            ui::Picture(item.gameObject(), "Picture", {{0, 0}, {kItemWidth - 8, 48}}, sprite)
                .raycastTarget = false;
        engine::Image& lock =
            ui::Panel(item.gameObject(), "Lock", {{0, 0}, {kItemWidth, 56}}, {0, 0, 0, 0.55f});
        lock.raycastTarget = false; // a locked item can still be looked at
        ui::Picture(lock.gameObject(), "Padlock", {{kItemWidth / 2 - 16, 14}, {24, 24}}, padlock)
            .raycastTarget = false;
        // Kept in the order of the ids, so a caller can match lock i to item i.
        locks.emplace_back(lock.gameObject());
    }
    return locks;
}

// Fills a fresh controller that replaces the one before, but reuses an Animator already on the
// root, so a second run picks up added menus without doubling layers or components.
void BuildGarageAnimator(const GarageUi& g) {
    auto controller = std::make_shared<engine::AnimatorController>();
    namespace motion = engine::panel_motion;
    // The shown value comes first, as for the menus below: the badge is in at 3 and out at 2, the
    // reverse of a menu.
    engine::AddPanelLayer(*controller, "SelectedCar",
                          engine::PanelSwitch::Int("SportiDefaultAnim", 3, 2),
                          motion::Slide("SelectedBadge", kBadgeHidden, kBadgeShown), kMenuSeconds);
    for (engine::Transform* menu : Child(g.root, "Menus").transform().children()) {
        const std::string& parameter = menu->gameObject().name;
        engine::AddPanelLayer(*controller, parameter, engine::PanelSwitch::Int(parameter, 2, 3),
                              motion::Slide("Menus/" + parameter, kMenuHidden, kMenuShown),
                              kMenuSeconds);
    }
    // The photo panel's switch; photo mode builds its own panel on it.
    controller->parameters.push_back({"PhotoGraphiMenu", engine::AnimatorParameter::Type::Int, 0});
    auto* animator = g.root.GetComponent<engine::Animator>();
    if (!animator) animator = &g.root.AddComponent<engine::Animator>();
    animator->SetController(controller);
    g.garage.Anim = *animator;
    g.menu.SportAnim = *animator;
}

} // namespace scenes

// Decals, treads and flags on the personal tab. The lists and prices are the car looks the car
// container was built with.
#include "scenes/garage/DecalMenusBuilder.h"

#include "garage/CarBodyTextureCategory.h"
#include "garage/FlagTextureCategory.h"
#include "garage/TireTextureCategory.h"
#include "scenes/cars/CarLooks.h"
#include "scenes/cars/CarParts.h"

namespace scenes {

namespace {

using engine::GameObject;

// Fills the decal, tread and flag categories from the CarLooks service and gives each a menu with
// one row of picture buttons and a button on the personal tab. BuildDecalMenus looks up the car
// parts once and passes them to the tread and flag menus, which hand their categories the tyre
// material and the flag objects. Within a category the textures, prices and locks share one index,
// the item id.
constexpr float kRowY = -10;
// Beside the paint shop on the personal tab.
constexpr int kDecalSlot = 3, kTreadSlot = 4, kFlagSlot = 5;

std::function<std::shared_ptr<engine::Sprite>(int)>
Pictures(std::vector<std::shared_ptr<engine::Texture2D>> textures) {
    // The textures are moved into the returned function, so it stays valid after the caller's list
    // is gone.
    return [textures = std::move(textures)](int id) -> std::shared_ptr<engine::Sprite> {
        // Buttons follow the price list, so an id can lie beyond the pictures: with 6 prices and 5
        // textures, id 5 gets no sprite.
        if (id < 0 || id >= static_cast<int>(textures.size())) return nullptr;
        const auto& texture = textures[static_cast<size_t>(id)];
        return std::make_shared<engine::Sprite>(texture->name, texture);
    };
}

// The picture stands for the item, so its button carries no text.
std::string NoLabel(int) {
    return "";
}

int Count(const std::vector<int>& prices) {
    return static_cast<int>(prices.size());
}

void DecalMenu(const GarageUi& g, const CarLooks& looks) {
    auto& decals = *g.garage.Find<kestrion::CarBodyTextureCategory>();
    // The decal materials go to the garage manager, whereas the prices and locks belong to the
    // category.
    g.garage.BodyTexturesColor = looks.decals;
    decals.prices = looks.decalPrices;
    // Decals are whole materials, so their main textures are collected in the same order to serve
    // as button pictures.
    std::vector<std::shared_ptr<engine::Texture2D>> pictures;
    for (const auto& material : looks.decals)
        pictures.push_back(material->mainTexture());
    GameObject& menu = g.CategoryMenu(decals.kInfo, g.data.Text("decals"));
    decals.locks = g.ItemRow(menu, "CarBodyTexture", 0, Count(decals.prices), kRowY, NoLabel,
                             Pictures(pictures));
    g.StripButton(GarageUi::kPersonal, kDecalSlot, g.data.Text("decals"), decals.kInfo);
}

void TreadMenu(const GarageUi& g, const CarLooks& looks, const CarGarageParts& parts) {
    auto& treads = *g.garage.Find<kestrion::TireTextureCategory>();
    treads.TireTextures = looks.treads;
    treads.prices = looks.treadPrices;
    treads.CarTireMaterial = parts.CarTireMaterial;
    GameObject& menu = g.CategoryMenu(treads.kInfo, g.data.Text("treads"));
    treads.locks = g.ItemRow(menu, "TireTexture", 0, Count(treads.prices), kRowY, NoLabel,
                             Pictures(looks.treads));
    g.StripButton(GarageUi::kPersonal, kTreadSlot, g.data.Text("treads"), treads.kInfo);
}

void FlagMenu(const GarageUi& g, const CarLooks& looks, const CarGarageParts& parts) {
    auto& flags = *g.garage.Find<kestrion::FlagTextureCategory>();
    flags.FlagTextures = looks.flags;
    flags.prices = looks.flagPrices;
    flags.FlagsObject = parts.FlagsObject;
    GameObject& menu = g.CategoryMenu(flags.kInfo, g.data.Text("flags"));
    flags.locks = g.ItemRow(menu, "FlagTexture", 0, Count(flags.prices), kRowY, NoLabel,
                            Pictures(looks.flags));
    const InterfaceData& look = g.art.ui;
    // Removing a flag goes through the same manager method as the flag category, told apart by
    // mode 3.
    ui::Button(menu, "RemoveFlag", g.data.Text("removeFlag"), {{-410, 82}, {140, 44}},
               look.Colour("panelLight"), look.Colour("text"), {&g.garage, flags.kInfo.manager, 3});
    g.StripButton(GarageUi::kPersonal, kFlagSlot, g.data.Text("flags"), flags.kInfo);
}

} // namespace

void BuildDecalMenus(const GarageUi& g) {
    const CarLooks& looks = g.garage.engine().Service<CarLooks>();
    CarGarageParts parts;
    // Without a car container the parts stay default-made, and the menus are still built.
    if (g.menu.Cars) parts = FindCarGarageParts(*g.menu.Cars);
    DecalMenu(g, looks);
    TreadMenu(g, looks, parts);
    FlagMenu(g, looks, parts);
}

} // namespace scenes

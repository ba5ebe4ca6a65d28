// Menu layout, built over several frames: the pages sit side by side (shop, home, settings) as
// the menu's scroll view will move them; the level map and detail panel lie over the home page.
#include "scenes/MenuScene.h"

#include "flow/LevelGroups.h"
#include "flow/LevelManager.h"
#include "menu/MenuManager.h"
#include "platform/engine/Engine.h"
#include "scenes/SceneArt.h"
#include "scenes/cars/CarFactory.h"
#include "scenes/ui/LevelMapBuilder.h"
#include "scenes/ui/LoadingOverlayBuilder.h"
#include "scenes/ui/SettingsControlsBuilder.h"
#include "scenes/ui/UiKit.h"

namespace scenes {

using engine::GameObject;

namespace {

struct MenuBuild {
    std::unique_ptr<SceneArt> art;
    GameObject* canvas = nullptr;
    GameObject* pages = nullptr;
    kestrion::MenuManager* menu = nullptr;
    kestrion::LevelManager* levels = nullptr;
};

void BuildFrame(engine::Scene& scene, MenuBuild& b) {
    b.art = std::make_unique<SceneArt>(scene.engine());
    const InterfaceData& ui = b.art->ui;
    // The controllers first, so the controls built next can bind to them.
    b.menu = &scene.CreateObject("MenuManager").AddComponent<kestrion::MenuManager>();
    b.levels = &scene.CreateObject("LevelManager").AddComponent<kestrion::LevelManager>();
    b.levels->LvlLoading = &AddLoader(scene);

    b.canvas = &ui::Canvas(scene, "MenuCanvas");
    ui::Panel(*b.canvas, "Background", {{0, 0}, {1280, 720}}, ui.Colour("background"));
    b.pages = &ui::Node(*b.canvas, "Pages", {{0, -40}, {1280, 640}});
    ui::Node(*b.pages, "ShopPage", {{-1280, 0}, {1280, 640}});
    ui::Node(*b.pages, "HomePage", {{0, 0}, {1280, 640}});

    GameObject& top =
        ui::Panel(*b.canvas, "TopBar", {{0, 320}, {1280, 80}}, ui.Colour("panel")).gameObject();
    ui::Picture(top, "CoinIcon", {{570, 0}, {52, 52}}, b.art->coin);
    b.menu->CoinTxt = ui::Label(top, "CoinTxt", "0", {{430, 0}, {220, 50}}, 32, ui.Colour("coin"),
                                engine::TextAnchor::MiddleRight);
}

void BuildSettingsPage(MenuBuild& b) {
    GameObject& page = ui::Node(*b.pages, "SettingPage", {{1280, 0}, {1280, 640}});
    BuildSettingsControls(page, *b.menu, *b.art);
}

void BuildCars(engine::Scene& scene, MenuBuild& b) {
    GameObject& cars = BuildCarContainer(scene);
    b.levels->Cars = cars;
    b.levels->GameCars.clear();
    for (engine::Transform* car : cars.transform().children())
        b.levels->GameCars.emplace_back(car->gameObject());
}

void BuildOverlay(MenuBuild& b) {
    BuildLoadingOverlay(*b.canvas, *b.art, *b.levels->LvlLoading);
}

} // namespace

std::vector<engine::BuildStep> MenuScenePlan() {
    auto b = std::make_shared<MenuBuild>();
    return {
        [b](engine::Scene& scene) { BuildFrame(scene, *b); },
        [b](engine::Scene&) { BuildLevelButtons(*b->canvas, *b->levels, *b->art, 0, 17); },
        [b](engine::Scene&) {
            BuildLevelButtons(*b->canvas, *b->levels, *b->art, 18, kestrion::kLevelCount - 1);
        },
        [b](engine::Scene&) { BuildLevelDetail(*b->canvas, *b->levels, *b->art); },
        [b](engine::Scene&) { BuildSettingsPage(*b); },
        [b](engine::Scene& scene) { BuildCars(scene, *b); },
        // The level backgrounds are the heaviest paint: a step of their own.
        [b](engine::Scene& scene) { ApplyLevelTable(*b->levels, LoadLevelTable(scene.engine())); },
        [b](engine::Scene&) { BuildOverlay(*b); },
    };
}

} // namespace scenes

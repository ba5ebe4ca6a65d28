// Menu build, one step a frame: the frame with the music, the three pages, tab bar and top
// bar; the home and shop pages; the level map and its detail panel; the settings page; the car
// container; the overlays (profile editor, contact panel, exit dialog) and the menu's animator; the
// loading overlay last, over everything. A new screen adds its step to the list.
#include "scenes/MenuScene.h"

#include "flow/LevelGroups.h"
#include "flow/LevelManager.h"
#include "menu/MenuManager.h"
#include "platform/audio/AudioClips.h"
#include "platform/engine/Engine.h"
#include "scenes/SceneArt.h"
#include "scenes/SceneSounds.h"
#include "scenes/cars/CarFactory.h"
#include "scenes/garage/GarageScreen.h"
#include "scenes/garage/ShowroomBuilder.h"
#include "scenes/menu/MenuArt.h"
#include "scenes/menu/MenuUi.h"
#include "scenes/rewards/ShopRewardsBuilder.h"
#include "scenes/ui/LevelMapBuilder.h"
#include "scenes/ui/LoadingOverlayBuilder.h"
#include "scenes/ui/SettingsControlsBuilder.h"
#include "scenes/ui/ShopOffersBuilder.h"
#include "scenes/ui/UiKit.h"

namespace scenes {

using engine::GameObject;

namespace {

// The music's volume until the stored setting is restored: the setting's own default.
constexpr float kMenuMusicVolume = 0.2f;

struct MenuBuild {
    std::unique_ptr<SceneArt> art;
    MenuData data;
    GameObject* canvas = nullptr;
    kestrion::MenuManager* menu = nullptr;
    kestrion::LevelManager* levels = nullptr;

    MenuUi Ui() const { return {*canvas, *art, data, *menu}; }
};

// The controllers first, so the controls built next can bind to them; the menu's data.
void BuildFrame(engine::Scene& scene, MenuBuild& b) {
    b.art = std::make_unique<SceneArt>(scene.engine());
    b.data = LoadMenuData(scene.engine());
    b.menu = &scene.CreateObject("MenuManager").AddComponent<kestrion::MenuManager>();
    b.levels = &scene.CreateObject("LevelManager").AddComponent<kestrion::LevelManager>();
    b.levels->LvlLoading = &AddLoader(scene);

    kestrion::MenuManager& menu = *b.menu;
    menu.LvlLoading = b.levels->LvlLoading;
    menu.levelMap = b.levels;
    const GameLinks& links = b.data.links;
    menu.TelegramLink = links.telegram;
    menu.InstagramLink = links.instagram;
    menu.ContactEmail = links.contactEmail;
    menu.StoreDetailsLink = links.StoreDetailsLink();
    menu.StoreAppPackage = links.storeAppPackage;
    for (size_t i = 0; i < b.data.pictures.size(); ++i)
        menu.ProfileImages.push_back(art::ProfilePicture(b.data.pictures[i], static_cast<int>(i)));
    for (const PhotoFilter& filter : b.data.filters)
        menu.EffectTextures.push_back(art::FilterLookup(filter));
    // The menu's music: it plays from the start, and the restore of the music setting mutes it
    // and sets its volume before anything is heard.
    GameObject& sounds = scene.CreateObject("MenuSounds");
    menu.MenuMusic = AddSoundSource(
        sounds, "Music", scene.engine().Service<engine::AudioClips>().Get(engine::Sound::MenuMusic),
        true, kMenuMusicVolume);

    b.canvas = &ui::Canvas(scene, "MenuCanvas");
    BuildMenuPages(b.Ui());
}

void BuildSettingsPage(MenuBuild& b) {
    GameObject& pages = b.canvas->transform().Find("Pages")->gameObject();
    GameObject& page = ui::Node(pages, "SettingPage", {{1280, 0}, {1280, 570}});
    BuildSettingsControls(page, *b.menu, *b.art);
}

void BuildCars(engine::Scene& scene, MenuBuild& b) {
    GameObject& cars = BuildCarContainer(scene);
    b.levels->Cars = cars;
    b.levels->GameCars.clear();
    for (engine::Transform* car : cars.transform().children())
        b.levels->GameCars.emplace_back(car->gameObject());
    b.menu->Cars = cars;
    b.menu->GameCars = b.levels->GameCars;
}

} // namespace

std::vector<engine::BuildStep> MenuScenePlan() {
    auto b = std::make_shared<MenuBuild>();
    return {
        [b](engine::Scene& scene) { BuildFrame(scene, *b); },
        [b](engine::Scene&) { BuildHomePage(b->Ui()); },
        [b](engine::Scene&) { BuildShopPage(b->Ui()); },
        [b](engine::Scene&) { BuildShopOffers(*b->canvas, *b->art, b->menu->CoinTxt.get()); },
        [b](engine::Scene& scene) {
            BuildShopRewards(scene, *b->canvas, *b->art, *b->menu->CoinTxt);
        },
        [b](engine::Scene&) { BuildLevelButtons(*b->canvas, *b->levels, *b->art, 0, 17); },
        [b](engine::Scene&) {
            BuildLevelButtons(*b->canvas, *b->levels, *b->art, 18, kestrion::kLevelCount - 1);
        },
        [b](engine::Scene&) { BuildLevelDetail(*b->canvas, *b->levels, *b->art); },
        [b](engine::Scene&) { BuildSettingsPage(*b); },
        [b](engine::Scene& scene) { BuildCars(scene, *b); },
        [b](engine::Scene& scene) { BuildGarageShowroom(scene, *b->menu); },
        [b](engine::Scene&) { BuildGarageScreen(b->Ui()); },
        // The level backgrounds are the heaviest paint: a step of their own.
        [b](engine::Scene& scene) { ApplyLevelTable(*b->levels, LoadLevelTable(scene.engine())); },
        [b](engine::Scene&) { BuildProfileEditor(b->Ui()); },
        [b](engine::Scene&) { BuildMenuDialogs(b->Ui()); },
        [b](engine::Scene&) { BuildMenuAnimator(b->Ui()); },
        [b](engine::Scene&) { BuildGaragePhoto(b->Ui()); },
        [b](engine::Scene&) { BuildLoadingOverlay(*b->canvas, *b->art, *b->levels->LvlLoading); },
    };
}

} // namespace scenes

// Map scene layout.
#include "scenes/MapScene.h"

#include "menu/SettingMenu.h"
#include "platform/engine/Engine.h"
#include "scenes/LoadingOverlayBuilder.h"
#include "scenes/SceneArt.h"
#include "scenes/SettingsControlsBuilder.h"
#include "scenes/UiKit.h"

namespace scenes {

using engine::GameObject;

namespace {
struct MapBuild {
    std::unique_ptr<SceneArt> art;
    GameObject* canvas = nullptr;
    kestrion::LoadingLevel* loader = nullptr;
};
} // namespace

std::vector<engine::BuildStep> MapScenePlan(int map) {
    auto b = std::make_shared<MapBuild>();
    return {
        [b, map](engine::Scene& scene) {
            b->art = std::make_unique<SceneArt>(scene.engine());
            const InterfaceData& ui = b->art->ui;
            b->loader = &AddLoader(scene);
            b->canvas = &ui::Canvas(scene, "MapCanvas");
            ui::Picture(*b->canvas, "Background", {{0, 0}, {1280, 720}},
                        b->art->loadingPhotos[map % b->art->loadingPhotos.size()]);
            ui::Panel(*b->canvas, "TopBar", {{0, 320}, {1280, 80}}, ui.Colour("panel"));
            ui::Label(*b->canvas, "Title", ui.Text(map == 0 ? "firstMap" : "secondMap"),
                      {{420, 320}, {360, 50}}, 32, ui.Colour("text"),
                      engine::TextAnchor::MiddleRight);
        },
        [b](engine::Scene&) {
            const InterfaceData& ui = b->art->ui;
            GameObject& panel =
                ui::Panel(*b->canvas, "SettingPanel", {{0, -40}, {1240, 610}}, ui.Colour("panel"))
                    .gameObject();
            BuildSettingsControls(panel, panel.AddComponent<kestrion::SettingMenu>(), *b->art);
        },
        [b](engine::Scene&) {
            const InterfaceData& ui = b->art->ui;
            ui::Button(*b->canvas, "BackToMenu", ui.Text("backToMenu"), {{-470, 320}, {300, 60}},
                       ui.Colour("accent"), ui.Colour("text"), {b->loader, "LoadScreen", 1});
        },
        [b](engine::Scene&) { BuildLoadingOverlay(*b->canvas, *b->art, *b->loader); },
    };
}

} // namespace scenes

// Splash layout.
#include "scenes/SplashScene.h"

#include "flow/SplashScreenLoading.h"
#include "platform/engine/Engine.h"
#include "scenes/SceneArt.h"
#include "scenes/ui/UiKit.h"

namespace scenes {

namespace {
// State the build steps hand on to each other. Every step captures the same shared_ptr, so this
// outlives SplashScenePlan. The pointers start null: the first step sets `art`, `canvas` and
// `photo`, the second sets `bar`, so the steps must run in list order.
struct SplashBuild {
    std::unique_ptr<SceneArt> art;
    engine::GameObject* canvas = nullptr;
    engine::Image* photo = nullptr;
    engine::Slider* bar = nullptr;
};
} // namespace

std::vector<engine::BuildStep> SplashScenePlan() {
    auto build = std::make_shared<SplashBuild>();
    return {
        [build](engine::Scene& scene) {
            // Comes first because the photo on the next lines is read out of it, and the later
            // steps use its texts and pictures too.
            build->art = std::make_unique<SceneArt>(scene.engine());
            build->canvas = &ui::Canvas(scene, "SplashCanvas");
            build->photo = &ui::Picture(*build->canvas, "Photo", {{0, 0}, {1280, 720}},
                                        build->art->loadingPhotos[0]);
        },
        [build](engine::Scene&) {
            const InterfaceData& ui = build->art->ui;
            engine::GameObject& canvas = *build->canvas;
            ui::Picture(canvas, "Emblem", {{0, 60}, {180, 180}}, build->art->coin);
            // The strip covers y -360 to -220, the foot of the 720-high layout. Title and bar both
            // lie inside it.
            ui::Panel(canvas, "Strip", {{0, -290}, {1280, 140}}, {0, 0, 0, 0.55f});
            ui::Label(canvas, "Title", ui.Text("loading"), {{0, -255}, {600, 44}}, 30,
                      ui.Colour("text"));
            build->bar = &ui::Slider(canvas, "Bar", {{0, -305}, {900, 22}}, 0, 1, 0,
                                     ui.Colour("sliderBack"), ui.Colour("sliderFill"));
            // The bar only shows progress; the player must not drag it.
            build->bar->interactable = false;
        },
        [build](engine::Scene& scene) {
            auto& loader = scene.CreateObject("SplashScreenLoading")
                               .AddComponent<kestrion::SplashScreenLoading>();
            loader.slider = build->bar;
            loader.CurrentPhoto = build->photo;
            loader.Photos = build->art->loadingPhotos;
        },
    };
}

} // namespace scenes

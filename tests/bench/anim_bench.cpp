// Frame cost of animators: a menu's worth of sliding, fading panels.
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorPresets.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

// Builds state.range(0) canvases, each with an animator on the root and one panel below it, then
// times whole engine frames while the panels open and close. One controller is built first and
// handed to all the animators, but Open is read and flipped on each animator separately.
void BM_AnimatedPanels(benchmark::State& state) {
    auto profile = std::filesystem::temp_directory_path() / "kestrion-bench-anim";
    std::filesystem::remove_all(profile);
    {
        // Kept in an inner block so the engine is gone before its profile folder is deleted.
        engine::Engine eng({profile, {}, 1, true, false});
        auto controller = std::make_shared<engine::AnimatorController>();
        std::vector<engine::PanelTween> motion =
            engine::panel_motion::Slide("Panel", {0, -800}, {0, 0});
        // Fade's tweens join the slide's list, so the one Open switch drives both.
        for (auto& t : engine::panel_motion::Fade("Panel"))
            motion.push_back(t);
        engine::AddPanelLayer(*controller, "Panel", engine::PanelSwitch::Bool("Open"), motion,
                              0.5f);
        std::vector<engine::Animator*> animators;
        for (int i = 0; i < state.range(0); ++i) {
            auto& root = eng.world().activeScene().CreateObject("Canvas");
            auto& panel = root.CreateChild("Panel");
            panel.AddComponent<engine::RectTransform>();
            panel.AddComponent<engine::Image>();
            auto& animator = root.AddComponent<engine::Animator>();
            animator.SetController(controller);
            animators.push_back(&animator);
        }
        int frame = 0;
        for (auto _ : state) {
            // Frames 0, 60, 120 and so on flip the switch, so the first timed frame already starts
            // a move. The flips are timed too.
            if (frame++ % 60 == 0) // open and close every second, so panels keep moving
                for (auto* a : animators)
                    a->SetBool("Open", !a->GetBool("Open"));
            eng.Frame(1.0 / 60);
        }
    }
    std::filesystem::remove_all(profile);
}
BENCHMARK(BM_AnimatedPanels)->Arg(50)->Unit(benchmark::kMicrosecond);

} // namespace

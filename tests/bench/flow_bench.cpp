// What loading the game's scenes costs: the whole menu scene, its heaviest step (painting the
// landscape pictures) and a map scene. A scene loads one build step a frame, so each step
// should stay well inside a frame.
#include "platform/engine/Engine.h"
#include "scenes/GameScenes.h"
#include "scenes/ui/ProgrammerArt.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

void BM_LoadSceneWhole(benchmark::State& state) {
    auto profile = std::filesystem::temp_directory_path() / "kestrion-bench-flow";
    std::filesystem::remove_all(profile);
    // The assets beside this file's tests folder.
    auto assets =
        std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "assets";
    {
        engine::Engine e({profile, assets, 1, true, false});
        scenes::RegisterGameScenes(e);
        int scene = static_cast<int>(state.range(0));
        for (auto _ : state) {
            e.scenes().LoadSceneNow(scene);
            e.Frame(1.0 / 60);
        }
    }
    std::filesystem::remove_all(profile);
}
BENCHMARK(BM_LoadSceneWhole)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_PaintLandscape(benchmark::State& state) {
    scenes::LandscapeRecipe recipe{"Bench",
                                   {0.4f, 0.6f, 0.9f, 1},
                                   {0.9f, 0.9f, 0.9f, 1},
                                   {1, 1, 0.9f, 1},
                                   {0.4f, 0.6f, 0.4f, 1},
                                   {0.2f, 0.4f, 0.2f, 1},
                                   7};
    for (auto _ : state)
        benchmark::DoNotOptimize(scenes::art::Landscape(recipe));
}
BENCHMARK(BM_PaintLandscape)->Unit(benchmark::kMillisecond);

} // namespace

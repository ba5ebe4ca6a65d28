// What a car change in the garage costs: stepping to the next or previous car with the full
// refresh of every category on the new car. Goal: at most 1 ms.
#include "garage/SportiMenuManager.h"
#include "menu/MenuManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/World.h"
#include "scenes/GameScenes.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

void BM_GarageCarChange(benchmark::State& state) {
    auto profile = std::filesystem::temp_directory_path() / "kestrion-bench-garage";
    std::filesystem::remove_all(profile);
    auto assets =
        std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "assets";
    {
        engine::Engine e({profile, assets, 1, true, false});
        scenes::RegisterGameScenes(e);
        e.scenes().LoadSceneNow(1);
        e.Frame(1.0 / 60);
        kestrion::MenuManager* menu = nullptr;
        e.world().ForEachObject(
            [&](engine::GameObject& go) {
                menu = go.GetComponent<kestrion::MenuManager>();
                return menu == nullptr;
            },
            true);
        menu->ToGarageButton(0);
        e.Frame(1.0 / 60);
        auto& garage = dynamic_cast<kestrion::SportiMenuManager&>(*menu->spmANAGER);
        int step = 0;
        for (auto _ : state) {
            // Forth and back across the fifteen cars.
            garage.CarChange((step / 14) % 2);
            ++step;
        }
    }
    std::filesystem::remove_all(profile);
}
BENCHMARK(BM_GarageCarChange)->Unit(benchmark::kMicrosecond);

} // namespace

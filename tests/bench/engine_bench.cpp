// Frame cost of the engine itself: many live components and many waiting routines.
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

// About the smallest component that still does work each frame: one addition in Update. The
// benchmark fills a scene with these, parks 500 coroutines on one of them and times bare engine
// frames.
class Spinner : public engine::Component {
    KES_COMPONENT(Spinner, engine::Component)

public:
    void Update() override { angle += engine().time().deltaTime; }
    float angle = 0;
};

KES_REFLECT(Spinner) {}

engine::Routine LongWait(engine::Component&) {
    // 1e9 seconds is over 30 years of game time, so no routine finishes during the run and the
    // load stays constant.
    co_await engine::WaitForSeconds(1e9);
}

void BM_HeadlessFrame(benchmark::State& state) {
    auto profile = std::filesystem::temp_directory_path() / "kestrion-bench-frame";
    std::filesystem::remove_all(profile);
    {
        engine::Engine eng({profile, {}, 1, true, false});
        auto& scene = eng.world().activeScene();
        for (int i = 0; i < 2000; ++i)
            scene.CreateObject("Spinner").AddComponent<Spinner>();
        auto& holder = scene.CreateObject("Waiter").AddComponent<Spinner>();
        for (int i = 0; i < 500; ++i)
            holder.StartCoroutine(LongWait(holder));
        // One untimed frame first, so work done once for new objects stays out of the measurement.
        eng.Frame(1.0 / 60);
        for (auto _ : state)
            eng.Frame(1.0 / 60);
        // The 2000 spinners plus the holder; change it together with the loop above.
        state.counters["components"] = 2001;
        state.counters["routines"] = static_cast<double>(eng.routines().count());
    }
    std::filesystem::remove_all(profile);
}
BENCHMARK(BM_HeadlessFrame)->Unit(benchmark::kMicrosecond);

} // namespace

// Frame times of the desktop renderer at 1280x720 on a scene the size of a game map: a 256x256
// terrain, fifteen simple cars with glass, a HUD with a radial gauge and texts. Run under Xvfb
// on Mesa's software renderer (a private Xvfb is started when there is no display):
//   ./build/kestrion-bench --benchmark_filter=Desktop
//   LP_NUM_THREADS=2 ./build/kestrion-bench --benchmark_filter=Desktop
// The goal is a 99th-percentile frame of at most 16 ms in both.
#include "../desktop/SampleScenes.h"
#include "../desktop/VirtualDisplay.h"

#include "platform/desktop/BenchFrames.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

void BM_DesktopHeavySceneFrame(benchmark::State& state) {
    if (!desktop_test::VirtualDisplay::Ensure()) {
        state.SkipWithError("no display and no Xvfb");
        return;
    }
    auto profile = std::filesystem::temp_directory_path() / "kestrion-bench-desktop";
    std::filesystem::remove_all(profile);
    desktop::FrameTimes times;
    {
        engine::Engine eng({profile, {}, 1, false, false});
        sample_scenes::Register(eng);
        for (auto _ : state)
            times = desktop::BenchFrames(eng, static_cast<int>(state.range(0)),
                                         sample_scenes::kHeavyScene);
    }
    std::filesystem::remove_all(profile);
    if (!times.ok) {
        state.SkipWithError(times.error.c_str());
        return;
    }
    state.counters["mean_ms"] = times.meanMs;
    state.counters["p99_ms"] = times.p99Ms;
    state.counters["max_ms"] = times.maxMs;
    state.counters["cpu_ms_per_frame"] = times.cpuMsPerFrame;
    state.counters["triangles"] = static_cast<double>(times.lastFrame.triangles);
    state.counters["draw_calls"] = times.lastFrame.drawCalls;
    state.counters["shadow_casters"] = times.lastFrame.shadowCasters;
}
BENCHMARK(BM_DesktopHeavySceneFrame)->Arg(300)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

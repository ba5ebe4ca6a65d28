// Start-up cost of the synthesised sounds, and the per-frame cost of mixing a busy level.
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/ClipSynth.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <functional>

namespace {

using engine::ClipSynth;
using Recipe = std::shared_ptr<engine::AudioClip> (ClipSynth::*)() const;

// Times one clip recipe per registration: the recipe arrives as a pointer to a const ClipSynth
// method and is called on a synth built before the loop, so construction stays out of the figure.
// Horns and the constructor have benchmarks of their own, and BM_MixFrame then plays one of these
// clips from many sources at once.
void BM_SynthesiseClip(benchmark::State& state, Recipe recipe) {
    const ClipSynth synth(7);
    for (auto _ : state)
        benchmark::DoNotOptimize((synth.*recipe)());
}
BENCHMARK_CAPTURE(BM_SynthesiseClip, EngineLoop, &ClipSynth::EngineLoop)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SynthesiseClip, MenuMusic, &ClipSynth::MenuMusic)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SynthesiseClip, DrivingMusic, &ClipSynth::DrivingMusic)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SynthesiseClip, WinSting, &ClipSynth::WinSting)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SynthesiseClip, Coin, &ClipSynth::Coin)->Unit(benchmark::kMillisecond);

void BM_SynthesiseHorns(benchmark::State& state) {
    const ClipSynth synth(7);
    for (auto _ : state)
        benchmark::DoNotOptimize(synth.Horns());
}
BENCHMARK(BM_SynthesiseHorns)->Unit(benchmark::kMillisecond);

// Times the constructor alone, which the benchmarks above leave outside their loops.
void BM_SynthKit(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(ClipSynth(7));
}
BENCHMARK(BM_SynthKit)->Unit(benchmark::kMillisecond);

// One 60 Hz frame of output with the given number of playing sources (engine, music, effects).
void BM_MixFrame(benchmark::State& state) {
    auto profile = std::filesystem::temp_directory_path() / "kestrion-bench-mix";
    std::filesystem::remove_all(profile);
    {
        engine::Engine eng({profile, {}, 1, true, false});
        const ClipSynth synth(7);
        auto loop = synth.EngineLoop();
        for (int i = 0; i < state.range(0); ++i) {
            auto& source =
                eng.world().activeScene().CreateObject("s").AddComponent<engine::AudioSource>();
            source.clip = loop;
            // Looping keeps the number of sources being mixed constant; a clip that ran out would
            // make later iterations cheaper.
            source.loop = true;
            // Spreads the pitches so no two sources match: with 16 sources they run from 1.0 to
            // 2.5.
            source.pitch = 1.f + 0.1f * i;
            source.Play();
        }
        auto& mixer = eng.Service<engine::AudioMixer>();
        // 44100 / 60 = 735 sample frames, with two floats each, so 1470 in all. The buffer is
        // reused, which keeps allocation out of the timing.
        std::vector<float> out(2 * 735);
        for (auto _ : state) {
            // Called directly, without eng.Frame, so the rest of the engine's frame is not
            // measured.
            mixer.Render(out.data(), 735, 44100);
            benchmark::DoNotOptimize(out.data());
        }
    }
    std::filesystem::remove_all(profile);
}
BENCHMARK(BM_MixFrame)->Arg(4)->Arg(16)->Unit(benchmark::kMicrosecond);

} // namespace

// Driving speed: the bot on the hilly test course, one headless frame of 1/60 s an iteration.
// The rate counter "game_x" is game seconds per wall second (the goal is 500 and more).
#include "platform/vehicle/DriveBenchmark.h"

#include <benchmark/benchmark.h>

namespace {

void BM_DriveFrame(benchmark::State& state) {
    vehicle::DriveScenario scenario;
    scenario.Frame();
    double physicsBefore = scenario.physicsSeconds();
    for (auto _ : state)
        scenario.Frame();
    double frames = static_cast<double>(state.iterations());
    state.counters["game_x"] = benchmark::Counter(frames * vehicle::DriveScenario::kFrameSeconds,
                                                  benchmark::Counter::kIsRate);
    state.counters["physics_us"] = (scenario.physicsSeconds() - physicsBefore) / frames * 1e6;
    state.counters["laps"] = scenario.bot().laps();
}
BENCHMARK(BM_DriveFrame)->MinTime(2.0);

// The whole BenchDrive of the command line, over a minute of game time.
void BM_BenchDrive(benchmark::State& state) {
    vehicle::DriveBenchResult result;
    for (auto _ : state)
        result = vehicle::RunDriveBenchmark(60);
    state.counters["x_real_time"] = result.xRealTime;
    state.counters["physics_us"] = result.physicsMicrosPerFrame;
    state.counters["other_us"] = result.otherMicrosPerFrame;
}
BENCHMARK(BM_BenchDrive)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

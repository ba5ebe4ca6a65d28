// What a photo costs the frame thread: the finished 1280x720 frame handed from the renderer to
// the writer (the grab here is a copy of a prepared frame, as the read-back returns a fresh
// picture); the encoding and the file happen on the writer's thread, written beside the target
// and moved in whole.
#include "platform/engine/Engine.h"
#include "platform/render/ScreenCapture.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <thread>

namespace {

void BM_CaptureOnTheFrameThread(benchmark::State& state) {
    auto profile = std::filesystem::temp_directory_path() / "kestrion-bench-photo";
    std::filesystem::remove_all(profile);
    std::filesystem::create_directories(profile);
    {
        engine::Engine e({profile, {}, 1, true, false});
        auto frame = std::make_shared<engine::Texture2D>(1280, 720, "Frame");
        frame->Fill({0.3f, 0.5f, 0.7f, 1});
        auto& capture = e.Service<engine::ScreenCapture>();
        capture.grabFrame = [frame] {
            auto copy = std::make_shared<engine::Texture2D>(1280, 720, "Screenshot");
            copy->mutablePixels() = frame->pixels();
            return copy;
        };
        int n = 0;
        for (auto _ : state) {
            capture.CaptureScreenshot(profile / ("shot" + std::to_string(n++ % 4) + ".png"));
            e.Frame(1.0 / 60); // the render hook grabs and hands over
            state.PauseTiming();
            while (capture.pendingWrites() > 0)
                std::this_thread::yield();
            state.ResumeTiming();
        }
    }
    std::filesystem::remove_all(profile);
}
BENCHMARK(BM_CaptureOnTheFrameThread)->Unit(benchmark::kMillisecond);

} // namespace

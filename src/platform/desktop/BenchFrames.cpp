// The frame benchmark.
#include "platform/desktop/BenchFrames.h"

#include "platform/desktop/DesktopBackend.h"
#include "platform/desktop/FrameRenderer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <numeric>

namespace desktop {

FrameTimes Summarise(std::vector<double> ms) {
    FrameTimes t;
    t.frames = static_cast<int>(ms.size());
    // With no samples ok stays false, which BenchFrames turns into an error text.
    if (ms.empty()) return t;
    std::sort(ms.begin(), ms.end());
    t.ok = true;
    t.meanMs = std::accumulate(ms.begin(), ms.end(), 0.0) / static_cast<double>(ms.size());
    // The rank counts from 1: 250 frames give ceil(247.5) = 248, read at index 247. Below 100
    // frames the rank is the last one, so p99 equals the maximum.
    size_t rank = static_cast<size_t>(std::ceil(0.99 * static_cast<double>(ms.size())));
    t.p99Ms = ms[std::clamp<size_t>(rank, 1, ms.size()) - 1];
    t.maxMs = ms.back();
    return t;
}

FrameTimes BenchFrames(engine::Engine& engine, int frames, int buildIndex) {
    // Checked first, so an unknown index fails before a window is opened.
    if (!engine.scenes().IsRegistered(buildIndex)) {
        FrameTimes failed;
        failed.error = "no scene with build index " + std::to_string(buildIndex);
        return failed;
    }
    return BenchFrames(engine, frames, [&engine, buildIndex](const std::function<void()>& frame) {
        constexpr int kSettleFrames = 10;
        engine.scenes().LoadSceneNow(buildIndex);
        for (int i = 0; i < kSettleFrames; ++i)
            frame();
        return std::string();
    });
}

FrameTimes BenchFrames(engine::Engine& engine, int frames, const BenchPrepare& prepare) {
    constexpr double kStep = 1.0 / 60;
    FrameTimes failed;
    WindowOptions options;
    options.vsync = false;
    options.audio = false;
    // Without this a scene that stands still would skip its drawing, and the times would leave out
    // the work being measured.
    options.drawEveryFrame = true;
    DesktopBackend backend(engine, options);
    if (!backend.Open()) {
        failed.error = backend.error();
        return failed;
    }
    // Preparation has to follow Open, because Step does nothing without a renderer. Its frames run
    // before the clocks start and are not counted.
    if (std::string error = prepare([&backend] { backend.Step(kStep); }); !error.empty()) {
        failed.error = error;
        return failed;
    }
    std::vector<double> ms;
    ms.reserve(static_cast<size_t>(std::max(0, frames)));
    using Clock = std::chrono::steady_clock;
    std::clock_t cpuStart = std::clock();
    for (int i = 0; i < frames; ++i) {
        Clock::time_point start = Clock::now();
        // The step that ends the run is not recorded, so fewer frames than asked for may be
        // summarised; the processor time is therefore divided by t.frames, not by the requested
        // count.
        if (!backend.Step(kStep)) break;
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    double cpuMs = static_cast<double>(std::clock() - cpuStart) * 1000.0 / CLOCKS_PER_SEC;
    FrameTimes t = Summarise(std::move(ms));
    if (t.frames > 0) t.cpuMsPerFrame = cpuMs / t.frames;
    t.lastFrame = backend.renderer()->stats();
    if (!t.ok) t.error = "no frames measured";
    return t;
}

} // namespace desktop

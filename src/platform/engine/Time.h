// The engine's clocks. Game code reads time from here only, which keeps headless runs
// reproducible: the frame time comes from the backend (fixed when headless).
#pragma once

#include <algorithm>
#include <cstdint>

namespace engine {

struct Time {
    static constexpr double kMaxDeltaTime = 1.0 / 3.0;

    float timeScale = 1.f;
    float fixedDeltaTime = 0.02f;
    float deltaTime = 0;         // game time of this frame: capped frame time times the scale
    float unscaledDeltaTime = 0; // frame time, capped
    double time = 0;             // game time since start
    double unscaledTime = 0;
    double realtimeSinceStartup = 0;
    double fixedTime = 0;
    uint64_t fixedStepCount = 0; // fixed steps run so far; the current one's number inside it
    uint64_t frameCount = 0;
    bool inFixedStep = false;

    void BeginFrame(double frameSeconds) {
        ++frameCount;
        realtimeSinceStartup += frameSeconds;
        unscaledDeltaTime = static_cast<float>(std::min(frameSeconds, kMaxDeltaTime));
        deltaTime = unscaledDeltaTime * timeScale;
        unscaledTime += unscaledDeltaTime;
        time += deltaTime;
    }
};

} // namespace engine

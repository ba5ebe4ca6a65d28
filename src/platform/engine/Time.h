// The engine's clocks. Game code reads time from here only, which keeps headless runs
// reproducible: the frame time comes from the backend (fixed when headless). Game time can be
// held still (a full-screen advert, the way a phone pauses the game behind it) without touching
// the scale the game set, so slow motion and the like are as they were when the hold ends.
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
    int holds = 0; // TimeHolds alive; while any is, game time stands still

    bool held() const { return holds > 0; }

    void BeginFrame(double frameSeconds) {
        ++frameCount;
        realtimeSinceStartup += frameSeconds;
        unscaledDeltaTime = static_cast<float>(std::min(frameSeconds, kMaxDeltaTime));
        deltaTime = held() ? 0.f : unscaledDeltaTime * timeScale;
        unscaledTime += unscaledDeltaTime;
        time += deltaTime;
    }
};

// Holds game time still for as long as it lives; unscaled and real time go on.
class TimeHold {
public:
    explicit TimeHold(Time& time) : time_(time) { ++time_.holds; }
    ~TimeHold() { --time_.holds; }
    TimeHold(const TimeHold&) = delete;
    TimeHold& operator=(const TimeHold&) = delete;

private:
    Time& time_;
};

} // namespace engine

// The phone's vibrator: a gamepad rumble on the desktop where a pad is plugged in.
#pragma once

#include <cstdint>
#include <functional>

namespace engine {
class Engine;
}

namespace android {

class Vibrator {
public:
    explicit Vibrator(engine::Engine& engine) : engine_(engine) {}
    void Vibrate(int64_t milliseconds);
    // Installed by the desktop backend when a gamepad can rumble.
    std::function<void(int64_t milliseconds)> rumble;
    int64_t totalMilliseconds() const { return totalMs_; }
    int count() const { return count_; }

private:
    engine::Engine& engine_;
    int64_t totalMs_ = 0;
    int count_ = 0;
};

} // namespace android

// The sound device: 44.1 kHz stereo float through SDL's queue. Once a frame the engine's mixer
// renders just enough to keep about 70 ms queued, so the output never starves at 15 fps and
// never lags far behind the game.
#pragma once

#include "platform/engine/Engine.h"

#include <cstdint>
#include <string>
#include <vector>

namespace desktop {

class AudioOutput {
public:
    explicit AudioOutput(engine::Engine& engine) : engine_(engine) {}
    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    // False (with the reason) when there is no sound device; the game runs silent then.
    bool Open(std::string& error);
    void Feed();
    bool isOpen() const { return device_ != 0; }
    // Frames handed to the device so far.
    uint64_t framesQueued() const { return framesQueued_; }

    static constexpr int kSampleRate = 44100;
    static constexpr int kTargetQueuedMs = 70;
    static constexpr int kMaxChunkMs = 100; // after a long stall: no more than this at once

private:
    engine::Engine& engine_;
    uint32_t device_ = 0;
    bool audioInitialised_ = false;
    std::vector<float> buffer_;
    uint64_t framesQueued_ = 0;
};

} // namespace desktop

// Knows every live sound source, moves their playheads along once a frame, and mixes them on
// demand into interleaved stereo for the desktop audio device. Everything runs on the main
// thread: the backend calls Render once a frame and queues what it gets.
#pragma once

#include <vector>

namespace engine {

class AudioSource;
class Engine;

class AudioMixer {
public:
    // Output and playheads may drift apart by this much before the output jumps to the clock.
    static constexpr double kMaxDriftSeconds = 0.25;

    explicit AudioMixer(Engine& engine);
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    float masterVolume = 1.f;

    // Overwrites `frames` stereo frames (2 * frames floats, -1..1) at `sampleRate`.
    void Render(float* stereo, int frames, int sampleRate);

    // Live sources in the order they came alive.
    const std::vector<AudioSource*>& sources() const { return sources_; }

private:
    friend class AudioSource;
    void Register(AudioSource& source);
    void Unregister(AudioSource& source);
    void Advance(float unscaledSeconds);
    void Mix(AudioSource& source, float* stereo, int frames, int sampleRate) const;

    std::vector<AudioSource*> sources_;
};

} // namespace engine

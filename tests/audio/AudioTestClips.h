// Plain test clips with known content, and the loudness measure the audio tests compare.
#pragma once

#include "platform/audio/AudioClip.h"

#include <cmath>
#include <memory>
#include <span>
#include <vector>

namespace audio_test {

inline std::shared_ptr<engine::AudioClip> SineClip(float seconds, float hz = 441.f) {
    const int rate = engine::AudioClip::kSampleRate;
    std::vector<float> pcm(static_cast<size_t>(seconds * rate));
    for (size_t i = 0; i < pcm.size(); ++i)
        pcm[i] = 0.5f * std::sin(2.f * engine::kPi * hz * static_cast<float>(i) / rate);
    return std::make_shared<engine::AudioClip>("sine", std::move(pcm));
}

inline float Rms(std::span<const float> samples) {
    double sum = 0;
    for (float v : samples)
        sum += double(v) * v;
    return samples.empty() ? 0.f : static_cast<float>(std::sqrt(sum / samples.size()));
}

// Sign changes of one channel: stride 1 for mono, 2 for the left of interleaved stereo.
inline int ZeroCrossings(std::span<const float> samples, size_t stride) {
    int crossings = 0;
    for (size_t i = stride; i < samples.size(); i += stride)
        if ((samples[i - stride] < 0) != (samples[i] < 0)) ++crossings;
    return crossings;
}

} // namespace audio_test

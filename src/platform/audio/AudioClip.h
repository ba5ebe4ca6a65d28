// A sound asset: mono float samples at one rate, shared by every source that plays it.
#pragma once

#include "platform/engine/Reflection.h"

#include <string>
#include <vector>

namespace engine {

class AudioClip : public Object {
    KES_COMPONENT(AudioClip, Object)

public:
    static constexpr int kSampleRate = 44100;

    AudioClip(std::string clipName, std::vector<float> pcm, int rate = kSampleRate)
        : name(std::move(clipName)), samples(std::move(pcm)), sampleRate(rate) {}

    std::string name;
    std::vector<float> samples; // mono, -1..1
    int sampleRate;

    float lengthSeconds() const {
        return sampleRate > 0 ? static_cast<float>(samples.size()) / sampleRate : 0.f;
    }
    std::string Describe() const override { return name; }
};

} // namespace engine

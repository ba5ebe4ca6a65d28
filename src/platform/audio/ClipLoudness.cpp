// Sliding-window loudness: running sums of squares, so one pass over the sound.
#include "platform/audio/ClipLoudness.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Finds the loudest window of a sound as an RMS level in decibels and turns a wanted level into a
// gain. GainForLoudness measures with LoudnessDb, converts the difference through DbGain and then
// lets the peak limit the result. Silence, no samples or a bad rate measure kSilenceDb, which
// leaves the gain at 1.
float LoudnessDb(std::span<const float> samples, int sampleRate) {
    if (samples.empty() || sampleRate <= 0) return kSilenceDb;
    const size_t window = std::clamp<size_t>(
        static_cast<size_t>(kLoudnessWindowSeconds * static_cast<float>(sampleRate)), 1,
        samples.size());
    double sum = 0, loudest = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        sum += double(samples[i]) * samples[i];
        if (i >= window) sum -= double(samples[i - window]) * samples[i - window];
        if (i + 1 >= window) loudest = std::max(loudest, sum);
    }
    double rms = std::sqrt(std::max(loudest, 0.0) / static_cast<double>(window));
    return rms > 0 ? std::max(kSilenceDb, static_cast<float>(20 * std::log10(rms))) : kSilenceDb;
}

float GainForLoudness(std::span<const float> samples, int sampleRate, float targetDb,
                      float maxPeak) {
    float now = LoudnessDb(samples, sampleRate);
    if (now <= kSilenceDb) return 1.f;
    float peak = 0;
    for (float v : samples)
        peak = std::max(peak, std::fabs(v));
    float gain = DbGain(targetDb - now);
    // The smaller gain wins: with a peak of 0.5 and maxPeak 0.95 it stops at 1.9, even if the
    // sound then stays below targetDb.
    return peak > 0 ? std::min(gain, maxPeak / peak) : gain;
}

float GainDb(float gain) {
    return gain > 0 ? std::max(kSilenceDb, 20 * std::log10(gain)) : kSilenceDb;
}

float DbGain(float db) {
    return std::pow(10.f, db / 20);
}

} // namespace engine

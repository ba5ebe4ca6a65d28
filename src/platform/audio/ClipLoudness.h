// How loud a sound is heard: the RMS of its loudest 400 ms (the whole sound when it is shorter),
// in decibels below full scale. A short beep and a long loop are then compared by what the ear
// takes in at once, not by their peaks or by the silence around them.
#pragma once

#include <span>

namespace engine {

constexpr float kLoudnessWindowSeconds = 0.4f;
constexpr float kSilenceDb = -120.f;

float LoudnessDb(std::span<const float> samples, int sampleRate);
// The gain that makes `samples` measure `targetDb`, held so the peak stays below `maxPeak`.
float GainForLoudness(std::span<const float> samples, int sampleRate, float targetDb,
                      float maxPeak);
// Decibels of an amplitude ratio (a source's volume) and back.
float GainDb(float gain);
float DbGain(float db);

} // namespace engine

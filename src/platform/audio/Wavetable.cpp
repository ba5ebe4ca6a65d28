// Band-limited single-cycle tables.
#include "platform/audio/Wavetable.h"

#include <algorithm>
#include <cmath>

namespace engine::synth {

namespace {
constexpr double kTwoPi = 6.283185307179586;
// Partials above this are dropped for the note being played.
constexpr float kHighestPartialHz = 18000.f;
} // namespace

Wavetable::Wavetable(std::span<const float> harmonics) {
    std::vector<float> sine(kSize);
    for (int i = 0; i < kSize; ++i)
        sine[i] = static_cast<float>(std::sin(kTwoPi * i / kSize));
    for (int count = static_cast<int>(harmonics.size()); count >= 1; count /= 2)
        levels_.push_back({count, std::vector<float>(kSize + 1, 0.f)});
    // Each partial once, into every level wide enough to hold it.
    for (int k = 1; k <= static_cast<int>(harmonics.size()); ++k) {
        const float amplitude = harmonics[k - 1];
        if (amplitude == 0.f) continue;
        for (auto& level : levels_) {
            if (level.harmonics < k) break;
            for (long i = 0; i < kSize; ++i)
                level.table[i] += amplitude * sine[(k * i) % kSize];
        }
    }
    for (auto& level : levels_)
        level.table[kSize] = level.table[0];
    // Peak 1 at full bandwidth; the narrower levels keep the same scale, as a filter would.
    float fullPeak = 0;
    if (!levels_.empty())
        for (float v : levels_.front().table)
            fullPeak = std::max(fullPeak, std::fabs(v));
    if (fullPeak > 0)
        for (auto& level : levels_)
            for (float& v : level.table)
                v /= fullPeak;
}

std::span<const float> Wavetable::TableFor(float hz) const {
    for (const auto& l : levels_)
        if (l.harmonics * hz <= kHighestPartialHz) return l.table;
    return levels_.back().table;
}

} // namespace engine::synth

// One period of a waveform given by its harmonic amplitudes, kept at several bandwidths so a
// note never carries partials above what the output rate can hold (no aliasing on high notes).
#pragma once

#include <span>
#include <vector>

namespace engine::synth {

class Wavetable {
public:
    // harmonics[k] is the amplitude of harmonic k + 1.
    explicit Wavetable(std::span<const float> harmonics);

    // The table a note of `hz` reads: the widest band that stays below the highest partial.
    std::span<const float> TableFor(float hz) const;
    // The waveform at `position` in table samples, 0 <= position < kSize.
    static float Read(const float* table, double position) {
        const int i = static_cast<int>(position);
        const float frac = static_cast<float>(position - i);
        return table[i] + (table[i + 1] - table[i]) * frac;
    }

    static constexpr int kSize = 2048;

private:
    struct Level {
        int harmonics;
        std::vector<float> table; // kSize + 1 samples, the last repeats the first
    };
    std::vector<Level> levels_; // most harmonics first
};

} // namespace engine::synth

// One period of a waveform given by its harmonic amplitudes, kept at several bandwidths so a
// note never carries partials above what the output rate can hold (no aliasing on high notes).
#pragma once

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

namespace engine::synth {

class Wavetable {
public:
    // harmonics[k] is the amplitude of harmonic k + 1; phasesCycles (optional) their phases.
    explicit Wavetable(std::span<const float> harmonics, std::span<const float> phasesCycles = {});

    // The table a note of `hz` reads: the widest band that stays below the highest partial.
    std::span<const float> TableFor(float hz) const;
    // The waveform at `phaseCycles` (any real number; one cycle per unit) of a table.
    static float Read(std::span<const float> table, double phaseCycles) {
        const double position = (phaseCycles - std::floor(phaseCycles)) * kSize;
        const int i = std::min(static_cast<int>(position), kSize - 1);
        const float frac = static_cast<float>(position - i);
        return table[i] + (table[i + 1] - table[i]) * frac;
    }
    float At(double phaseCycles, float hz) const { return Read(TableFor(hz), phaseCycles); }

    static constexpr int kSize = 2048;

private:
    struct Level {
        int harmonics;
        std::vector<float> table; // kSize + 1 samples, the last repeats the first
    };
    std::vector<Level> levels_; // most harmonics first
};

} // namespace engine::synth

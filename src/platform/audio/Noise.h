// Seeded white noise (xorshift32): the same seed gives the same sound on every machine.
#pragma once

#include <cstdint>

namespace engine::synth {

class Noise {
public:
    explicit Noise(uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}

    // Uniform in [-1, 1).
    float Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<float>(state_ >> 8) * (2.f / 16777216.f) - 1.f;
    }

private:
    uint32_t state_;
};

} // namespace engine::synth

// The engine's seeded random source; headless runs take the seed from the command line.
#pragma once

#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    explicit Random(uint32_t seed = 1) : rng_(seed) {}
    void Seed(uint32_t seed) { rng_.seed(seed); }
    // Integer in [min, maxExclusive); min when the range is empty.
    int Range(int min, int maxExclusive) {
        if (maxExclusive <= min) return min;
        return std::uniform_int_distribution<int>(min, maxExclusive - 1)(rng_);
    }
    // Float in [min, max].
    float Range(float min, float max) {
        return std::uniform_real_distribution<float>(min, max)(rng_);
    }
    float value() { return Range(0.f, 1.f); }

private:
    std::mt19937 rng_;
};

} // namespace engine

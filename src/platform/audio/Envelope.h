// The loudness shape of a note: a linear attack, an exponential fall to the sustain level,
// and an exponential release once the note is let go that reaches silence exactly.
#pragma once

#include <algorithm>
#include <cmath>

namespace engine::synth {

struct Envelope {
    float attackSeconds = 0.005f;
    float decaySeconds = 0.1f; // time constant of the fall towards `sustain`
    float sustain = 1.f;
    float releaseSeconds = 0.05f; // the release lasts 5 time constants

    // How long a note held for `holdSeconds` sounds in all.
    float TotalSeconds(float holdSeconds) const { return holdSeconds + 5.f * releaseSeconds; }

    float At(float t, float holdSeconds) const {
        if (t < 0) return 0.f;
        if (t <= holdSeconds) return Held(t);
        float r = (t - holdSeconds) / std::max(releaseSeconds, 1e-4f);
        if (r >= 5.f) return 0.f;
        constexpr float kTail = 0.006737947f; // exp(-5)
        return Held(holdSeconds) * (std::exp(-r) - kTail) / (1.f - kTail);
    }

private:
    float Held(float t) const {
        if (t < attackSeconds) return t / attackSeconds;
        float d = (t - attackSeconds) / std::max(decaySeconds, 1e-4f);
        return sustain + (1.f - sustain) * std::exp(-d);
    }
};

} // namespace engine::synth

// The timbres and drum hits the game's clips are made of, built once per synthesiser.
#pragma once

#include "platform/audio/SampleBuffer.h"
#include "platform/audio/Wavetable.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace engine::synth {

// Equal temperament, A4 = MIDI note 69 = 440 Hz.
inline float MidiHz(float note) {
    return 440.f * std::pow(2.f, (note - 69.f) / 12.f);
}

struct SynthInstruments {
    explicit SynthInstruments(uint32_t seed);

    Wavetable sine;
    Wavetable beep;  // sine with a touch of odd partials: cuts through without buzzing
    Wavetable pad;   // soft saw, rolled off
    Wavetable pluck; // bright attack material for arpeggios and sparkles
    Wavetable brass; // stings and the lose trombone
    Wavetable square;
    Wavetable bass;
    Wavetable lead;
    Wavetable horn;    // diaphragm buzz with the honk band around the sixth partial
    Wavetable airHorn; // full saw

    std::vector<float> kick, snare, hat, shaker;

    // A bell-like tone of inharmonic partials, each dying away at its own rate.
    static void AddBell(SampleBuffer& out, const Wavetable& sine, float startSeconds, float hz,
                        float seconds, float gain);
};

} // namespace engine::synth

// Timbres as harmonic recipes and drum hits as short rendered samples.
#include "platform/audio/SynthInstruments.h"

#include "platform/audio/Noise.h"

#include <functional>

namespace engine::synth {

namespace {
// Builds the wavetables from lists of harmonic amplitudes and renders the drum hits into plain
// sample vectors, all in the constructor. Snare, hat and shaker draw from one noise generator
// passed by reference, so the order and length of those renders decide their samples. AddBell
// keeps no state: it adds several sine notes to the caller's buffer.
constexpr double kTwoPi = 6.283185307179586;

// Harmonics are numbered from 1, the fundamental, and stored from index 0, so recipes can divide
// by k without meeting zero.
std::vector<float> Harmonics(int count, const std::function<float(int)>& amplitudeOf) {
    std::vector<float> h(count);
    for (int k = 1; k <= count; ++k)
        h[k - 1] = amplitudeOf(k);
    return h;
}

Wavetable Table(int count, const std::function<float(int)>& amplitudeOf) {
    std::vector<float> h = Harmonics(count, amplitudeOf);
    return Wavetable(h);
}

std::vector<float> Kick() {
    SampleBuffer b(0.35f, false);
    double phase = 0;
    for (int i = 0; i < b.size(); ++i) {
        float t = static_cast<float>(i) / SampleBuffer::kRate;
        float hz = 45.f + 95.f * std::exp(-t / 0.035f); // the thump falls in pitch
        // Sums the phase step by step because the pitch keeps falling, from 140 Hz towards 45 Hz;
        // multiplying the current hz by t would bend the pitch wrongly.
        phase += hz / SampleBuffer::kRate;
        b.Add(i, std::exp(-t / 0.11f) * static_cast<float>(std::sin(kTwoPi * phase)));
    }
    b.FadeEdges(0.002f);
    return b.Take();
}

std::vector<float> Snare(Noise& noise) {
    SampleBuffer b(0.25f, false);
    for (int i = 0; i < b.size(); ++i) {
        float t = static_cast<float>(i) / SampleBuffer::kRate;
        float body = 0.6f * std::exp(-t / 0.03f) * static_cast<float>(std::sin(kTwoPi * 185 * t));
        b.Add(i, body + 0.7f * std::exp(-t / 0.06f) * noise.Next());
    }
    // Filtering and fading both change the peak, so Normalize comes last to bring it to exactly
    // full scale.
    b.HighPass(120);
    b.FadeEdges(0.002f);
    b.Normalize(1);
    return b.Take();
}

// Noise under an exponential fall, with the lows removed. The hat's 0.06 s is five of its 0.012 s
// time constants, so it has dropped to under 1 percent by the end.
std::vector<float> NoiseHit(Noise& noise, float seconds, float decaySeconds, float highPassHz) {
    SampleBuffer b(seconds, false);
    for (int i = 0; i < b.size(); ++i) {
        float t = static_cast<float>(i) / SampleBuffer::kRate;
        b.Add(i, std::exp(-t / decaySeconds) * noise.Next());
    }
    b.HighPass(highPassHz);
    b.FadeEdges(0.001f);
    b.Normalize(1);
    return b.Take();
}
} // namespace

SynthInstruments::SynthInstruments(uint32_t seed)
    : sine(Table(1, [](int) { return 1.f; })),
      beep(Table(5, [](int k) { return k == 1 ? 1.f : (k % 2 ? 0.12f / k : 0.f); })),
      pad(Table(16, [](int k) { return 1.f / std::pow(float(k), 1.6f); })),
      pluck(Table(12, [](int k) { return (k % 2 ? 1.f : 0.5f) / std::pow(float(k), 1.3f); })),
      brass(Table(24,
                  [](int k) {
                      // A bump centred on the fourth harmonic: the factor is 2.2 there and returns
                      // to about 1 far from it, on top of the usual fall with k.
                      float formant = 1.f + 1.2f * std::exp(-std::pow((k - 4.f) / 2.5f, 2.f));
                      return formant / std::pow(float(k), 1.1f);
                  })),
      square(Table(15, [](int k) { return k % 2 ? 1.f / k : 0.f; })),
      bass(Table(8, [](int k) { return 1.f / std::pow(float(k), 1.8f); })),
      lead(Table(20, [](int k) { return (k % 2 ? 1.f : 0.35f) / k; })),
      horn(Table(40,
                 [](int k) {
                     float honk = 1.f + 2.f * std::exp(-std::pow((k - 6.f) / 3.f, 2.f));
                     return honk / std::pow(float(k), 0.7f);
                 })),
      airHorn(Table(40, [](int k) { return 1.f / k; })) {
    // Changing the order of the noise-based hits, or adding a draw between them, changes the sound
    // of those that follow for the same seed.
    Noise noise(seed ^ 0xD5u);
    kick = Kick();
    snare = Snare(noise);
    hat = NoiseHit(noise, 0.06f, 0.012f, 7000);
    shaker = NoiseHit(noise, 0.09f, 0.025f, 5000);
}

// Renders each partial as its own sine note, because ratios such as 2.76 are not whole harmonics
// and cannot share one wavetable cycle.
void SynthInstruments::AddBell(SampleBuffer& out, const Wavetable& sine, float startSeconds,
                               float hz, float seconds, float gain) {
    struct Partial {
        float ratio, amplitude, decayShare;
    };
    static constexpr Partial kPartials[] = {{1.f, 1.f, 1.f},
                                            {2.f, 0.45f, 0.6f},
                                            {2.76f, 0.3f, 0.4f},
                                            {4.07f, 0.18f, 0.25f},
                                            {5.4f, 0.1f, 0.15f}};
    for (const Partial& p : kPartials) {
        Note n;
        n.wave = &sine;
        n.startSeconds = startSeconds;
        n.hz = hz * p.ratio;
        n.gain = gain * p.amplitude;
        n.holdSeconds = seconds * p.decayShare;
        // Sustain is zero, so the partial dies away during its hold, with a time constant of 0.3
        // of it. For a 0.8 s bell the fundamental decays with 0.24 s and the highest partial with
        // 0.036 s, so the tone starts bright and ends nearly pure.
        n.envelope = {0.002f, seconds * p.decayShare * 0.3f, 0.f, 0.05f};
        out.AddNote(n);
    }
}

} // namespace engine::synth

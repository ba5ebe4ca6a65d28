// The car's own sounds: the engine loop and the horn set.
#include "platform/audio/ClipSynth.h"

#include "platform/audio/Noise.h"
#include "platform/audio/SynthInstruments.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace engine {

using synth::Envelope;
using synth::Note;
using synth::SampleBuffer;

namespace {
constexpr double kTwoPi = 6.283185307179586;

struct HornBlast {
    float startSeconds, holdSeconds;
    std::vector<float> hz;
    float glideRatio = 1; // end pitch over start pitch
};

struct HornRecipe {
    const char* name;
    bool air; // truck and ship horns: a plain saw
    float vibratoDepth;
    std::vector<HornBlast> blasts;
};

// Pitches, chords and lengths that tell the horns apart in the garage preview.
std::vector<HornRecipe> HornRecipes() {
    return {
        {"horn-classic", false, 0, {{0, 0.7f, {420, 525}}}},
        {"horn-compact", false, 0, {{0, 0.42f, {470}}}},
        {"horn-truck", true, 0.004f, {{0, 1.1f, {185, 233}}}},
        {"horn-double", false, 0, {{0, 0.17f, {520, 650}}, {0.26f, 0.17f, {520, 650}}}},
        {"horn-chord", false, 0, {{0, 1.0f, {350, 440, 523}}}},
        {"horn-scooter", false, 0.006f, {{0, 0.35f, {910}}}},
        {"horn-tune",
         false,
         0,
         {{0, 0.14f, {392}}, {0.16f, 0.14f, {523}}, {0.32f, 0.14f, {659}}, {0.48f, 0.4f, {784}}}},
        {"horn-ship", true, 0.003f, {{0, 1.4f, {110, 138.6f}}}},
        {"horn-rally",
         false,
         0,
         {{0, 0.1f, {620, 780}}, {0.15f, 0.1f, {620, 780}}, {0.3f, 0.1f, {620, 780}}}},
        {"horn-wail", false, 0.01f, {{0, 1.0f, {400, 500}, 1.5f}}},
    };
}
} // namespace

std::shared_ptr<AudioClip> ClipSynth::Horn(int id) const {
    const std::vector<HornRecipe> recipes = HornRecipes();
    const HornRecipe& r = recipes[static_cast<size_t>(std::clamp(id, 0, kHornCount - 1))];
    float seconds = 0;
    for (const HornBlast& blast : r.blasts)
        seconds = std::max(seconds, blast.startSeconds + blast.holdSeconds);
    const Envelope env{0.015f, 0.2f, 0.85f, 0.03f};
    SampleBuffer b(env.TotalSeconds(seconds) + 0.01f, false);
    for (const HornBlast& blast : r.blasts)
        for (float hz : blast.hz) {
            Note n;
            n.wave = r.air ? &kit_->airHorn : &kit_->horn;
            n.startSeconds = blast.startSeconds;
            n.holdSeconds = blast.holdSeconds;
            n.hz = hz;
            n.endHz = blast.glideRatio != 1 ? hz * blast.glideRatio : 0;
            n.gain = 1.f / blast.hz.size();
            n.envelope = env;
            n.vibratoHz = 7;
            n.vibratoDepth = r.vibratoDepth;
            b.AddNote(n);
        }
    b.LowPass(r.air ? 2500.f : 5000.f);
    b.FadeEdges(0.002f);
    b.SetLoudness(kStingDb);
    return std::make_shared<AudioClip>(r.name, b.Take());
}

std::vector<std::shared_ptr<AudioClip>> ClipSynth::Horns() const {
    std::vector<std::shared_ptr<AudioClip>> horns;
    for (int id = 0; id < kHornCount; ++id)
        horns.push_back(Horn(id));
    return horns;
}

std::shared_ptr<AudioClip> ClipSynth::EngineLoop() const {
    // One second of 25 Hz periods, each holding two firing pulses (a 50 Hz idle). Every partial
    // is a whole number of cycles per loop and the noise is filtered around the loop, so the
    // end runs into the start; playing it faster raises the revs.
    constexpr int kPeriodsPerLoop = 25;
    constexpr int kPeriod = SampleBuffer::kRate / kPeriodsPerLoop;
    constexpr int kPartials = 60; // up to 1.5 kHz before pitching
    synth::Noise noise(seed_ ^ 0xE9C1u);

    std::vector<float> period(kPeriod, 0.f);
    for (int k = 1; k <= kPartials; ++k) {
        float hz = 25.f * k;
        float body = 1.f + 1.5f * std::exp(-std::pow((hz - 160.f) / 80.f, 2.f)) +
                     0.8f * std::exp(-std::pow((hz - 650.f) / 200.f, 2.f));
        // Even partials are the firing; odd ones the unevenness between the cylinders.
        float amplitude = (k % 2 == 0 ? 1.f : 0.25f) * body / std::pow(float(k), 0.9f);
        double phase = 0.5 * (noise.Next() + 1.f);
        for (int i = 0; i < kPeriod; ++i)
            period[i] += amplitude *
                         static_cast<float>(std::sin(kTwoPi * (double(k) * i / kPeriod + phase)));
    }

    float gains[kPeriodsPerLoop];
    for (float& g : gains)
        g = 1.f + 0.08f * noise.Next();

    SampleBuffer hiss(1.f, true);
    for (int i = 0; i < hiss.size(); ++i)
        hiss.Add(i, noise.Next());
    hiss.LowPass(900);

    SampleBuffer b(1.f, true);
    for (int p = 0; p < kPeriodsPerLoop; ++p)
        for (int i = 0; i < kPeriod; ++i) {
            // Smooth, circular change of loudness from one period to the next.
            float along = static_cast<float>(i) / kPeriod;
            float blend = 0.5f - 0.5f * std::cos(kPi * along);
            float gain = gains[p] + (gains[(p + 1) % kPeriodsPerLoop] - gains[p]) * blend;
            float firing = 0.5f + 0.5f * std::cos(2.f * kPi * 2.f * along);
            long at = static_cast<long>(p) * kPeriod + i;
            b.Add(at, gain * period[i] + 3.f * firing * firing * hiss.At(at));
        }
    b.LowPass(3000);
    b.SetLoudness(kEngineDb);
    return std::make_shared<AudioClip>("engine", b.Take());
}

} // namespace engine

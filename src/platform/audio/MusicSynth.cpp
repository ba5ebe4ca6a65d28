// The two music loops: a calm one for the menus and a driving one for the roads. Both are
// whole bars on a circular buffer, so the last bar's tails ring on into the first.
#include "platform/audio/ClipSynth.h"

#include "platform/audio/SynthInstruments.h"

#include <array>

namespace engine {

using synth::Envelope;
using synth::MidiHz;
using synth::Note;
using synth::SampleBuffer;
using synth::SynthInstruments;
using synth::Wavetable;

namespace {
struct Chord {
    int bass;
    std::array<int, 4> tones;
};

void Play(SampleBuffer& b, const Wavetable& wave, float start, float hold, int midi, float gain,
          Envelope env) {
    Note n;
    n.wave = &wave;
    n.startSeconds = start;
    n.holdSeconds = hold;
    n.hz = MidiHz(static_cast<float>(midi));
    n.gain = gain;
    n.envelope = env;
    b.AddNote(n);
}

void Mix(SampleBuffer& into, SampleBuffer& part) {
    std::vector<float> samples = part.Take();
    into.AddSample(0, samples, 1);
}
} // namespace

std::shared_ptr<AudioClip> ClipSynth::MenuMusic() const {
    // 90 bpm, four bars: Fmaj7 G Em7 Am7, a soft pad, an arpeggio, a bass and a bell tune.
    constexpr float kBeat = 60.f / 90.f;
    constexpr float kBar = 4 * kBeat;
    const Chord chords[] = {{41, {53, 57, 60, 64}},
                            {43, {55, 59, 62, 67}},
                            {40, {52, 55, 59, 62}},
                            {45, {57, 60, 64, 67}}};
    SampleBuffer mix(4 * kBar, true);
    SampleBuffer echoed(4 * kBar, true);
    const SynthInstruments& k = *kit_;
    for (int bar = 0; bar < 4; ++bar) {
        const Chord& c = chords[bar];
        const float at = bar * kBar;
        for (int tone : c.tones)
            Play(mix, k.pad, at, kBar - 0.2f, tone, 0.1f, {0.5f, 1.5f, 0.8f, 0.35f});
        Play(mix, k.bass, at, 1.6f * kBeat, c.bass, 0.45f, {0.01f, 0.6f, 0.6f, 0.12f});
        Play(mix, k.bass, at + 2 * kBeat, 1.2f * kBeat, c.bass + 12, 0.3f,
             {0.01f, 0.5f, 0.6f, 0.12f});
        Play(mix, k.bass, at + 3.5f * kBeat, 0.4f * kBeat, c.bass + 7, 0.25f,
             {0.01f, 0.3f, 0.6f, 0.08f});
        const int pattern[] = {0, 1, 2, 3, 2, 1, 2, 3};
        for (int i = 0; i < 8; ++i)
            Play(echoed, k.pluck, at + i * kBeat / 2, 0.05f, c.tones[pattern[i]] + 12, 0.16f,
                 {0.003f, 0.2f, 0, 0.1f});
        mix.AddSample(at, k.kick, 0.35f);
        mix.AddSample(at + 2 * kBeat, k.kick, 0.3f);
        for (int i = 0; i < 4; ++i)
            mix.AddSample(at + (i + 0.5f) * kBeat, k.shaker, 0.06f);
    }
    // A half-note tune: C E | D B | G B D | E C.
    const std::pair<float, int> tune[] = {{0, 72},  {2, 76},  {4, 74},  {6, 71}, {8, 67},
                                          {10, 71}, {11, 74}, {12, 76}, {14, 72}};
    for (auto [beat, midi] : tune)
        SynthInstruments::AddBell(echoed, k.sine, beat * kBeat, MidiHz(midi), 1.4f, 0.14f);
    echoed.Echo(0.75f * kBeat, 0.35f, 0.5f);
    Mix(mix, echoed);
    mix.LowPass(9000);
    mix.SetLoudness(kMusicDb);
    return std::make_shared<AudioClip>("music-menu", mix.Take());
}

std::shared_ptr<AudioClip> ClipSynth::DrivingMusic() const {
    // 124 bpm, eight bars of Em C G D: four-on-the-floor drums, an eighth-note bass, off-beat
    // chord stabs, and a pentatonic lead over the second half.
    constexpr float kBeat = 60.f / 124.f;
    constexpr float kBar = 4 * kBeat;
    const Chord chords[] = {{40, {52, 55, 59, 64}},
                            {36, {52, 55, 60, 64}},
                            {43, {55, 59, 62, 67}},
                            {38, {54, 57, 62, 66}}};
    SampleBuffer mix(8 * kBar, true);
    SampleBuffer echoed(8 * kBar, true);
    const SynthInstruments& k = *kit_;
    for (int bar = 0; bar < 8; ++bar) {
        const Chord& c = chords[bar % 4];
        const float at = bar * kBar;
        for (int beat = 0; beat < 4; ++beat) {
            const float b = at + beat * kBeat;
            mix.AddSample(b, k.kick, 0.7f);
            if (beat % 2 == 1) mix.AddSample(b, k.snare, 0.4f);
            mix.AddSample(b + kBeat / 2, k.hat, 0.16f);
            mix.AddSample(b + kBeat / 4, k.hat, 0.05f);
            mix.AddSample(b + 3 * kBeat / 4, k.hat, 0.05f);
            for (int tone : {c.tones[0], c.tones[1], c.tones[2]})
                Play(echoed, k.pad, b + kBeat / 2, 0.12f, tone, 0.07f, {0.005f, 0.1f, 0.5f, 0.06f});
        }
        for (int eighth = 0; eighth < 8; ++eighth)
            Play(mix, k.bass, at + eighth * kBeat / 2, 0.18f, c.bass + (eighth % 2 ? 12 : 0), 0.4f,
                 {0.004f, 0.12f, 0.5f, 0.04f});
    }
    // The lead over bars 5 to 8, in quarters: E G A B | D B A G | E G A B | D E D B.
    const int lead[] = {64, 67, 69, 71, 74, 71, 69, 67, 64, 67, 69, 71, 74, 76, 74, 71};
    for (int i = 0; i < 16; ++i) {
        Note n;
        n.wave = &k.lead;
        n.startSeconds = 4 * kBar + i * kBar / 4;
        n.holdSeconds = kBeat * 0.8f;
        n.hz = MidiHz(static_cast<float>(lead[i] + 12));
        n.gain = 0.12f;
        n.envelope = {0.01f, 0.3f, 0.6f, 0.08f};
        n.vibratoHz = 5;
        n.vibratoDepth = 0.004f;
        echoed.AddNote(n);
    }
    echoed.Echo(0.75f * kBeat, 0.3f, 0.45f);
    Mix(mix, echoed);
    mix.LowPass(12000);
    mix.SetLoudness(kMusicDb);
    return std::make_shared<AudioClip>("music-driving", mix.Take());
}

} // namespace engine

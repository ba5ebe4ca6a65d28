// Interface and event sounds: short, bright and clearly told apart.
#include "platform/audio/ClipSynth.h"

#include "platform/audio/Noise.h"
#include "platform/audio/SynthInstruments.h"

#include <cmath>

namespace engine {

using synth::Envelope;
using synth::MidiHz;
using synth::Note;
using synth::SampleBuffer;

namespace {
// Renders short event sounds: each method mixes notes from the wavetables in kit_, and sometimes
// seeded noise, into a one-shot SampleBuffer, filters it where needed and passes it to Finish.
// Finish fades the edges before it sets the loudness, so the level is measured on the samples the
// clip keeps, and takes them out last. The buffer length is a hard limit: whatever a note would
// sound past it is dropped. Noise generators are local to a call, so repeated calls give the same
// samples.
std::shared_ptr<AudioClip> Finish(std::string name, SampleBuffer& b, float loudnessDb) {
    if (!b.circular()) b.FadeEdges(0.002f);
    b.SetLoudness(loudnessDb);
    return std::make_shared<AudioClip>(std::move(name), b.Take());
}

Note Tone(const synth::Wavetable& wave, float start, float hold, float hz, float gain,
          Envelope env) {
    Note n;
    n.wave = &wave;
    n.startSeconds = start;
    n.holdSeconds = hold;
    n.hz = hz;
    n.gain = gain;
    n.envelope = env;
    return n;
}
} // namespace

ClipSynth::ClipSynth(uint32_t seed)
    : seed_(seed), kit_(std::make_unique<synth::SynthInstruments>(seed)) {}

// Defined here, where SynthInstruments is a complete type; the header only declares it, and
// unique_ptr cannot delete an incomplete type.
ClipSynth::~ClipSynth() = default;

std::shared_ptr<AudioClip> ClipSynth::Coin() const {
    SampleBuffer b(0.45f, false);
    b.AddNote(Tone(kit_->square, 0, 0.07f, MidiHz(83), 0.5f, {0.002f, 1, 1, 0.01f})); // B5
    // Starts just as the first note's hold ends. With its release of 5 * 0.06 s it finishes at
    // 0.07 + 0.05 + 0.3 = 0.42 s, inside the 0.45 s buffer.
    b.AddNote(Tone(kit_->square, 0.07f, 0.05f, MidiHz(88), 0.5f, {0.002f, 0.12f, 0, 0.06f}));
    return Finish("coin", b, kSignalDb);
}

std::shared_ptr<AudioClip> ClipSynth::Click() const {
    SampleBuffer b(0.05f, false);
    b.AddNote(Tone(kit_->sine, 0, 0.004f, 1800, 1, {0.0005f, 0.006f, 0, 0.004f}));
    synth::Noise noise(seed_ ^ 0xC11Cu);
    // About 1.6 ms of noise at 44100 samples a second, falling linearly to nothing, laid over the
    // start of the sine.
    for (int i = 0; i < 70; ++i)
        b.Add(i, 0.5f * (1 - i / 70.f) * noise.Next());
    return Finish("click", b, kInterfaceDb);
}

std::shared_ptr<AudioClip> ClipSynth::Beep() const {
    SampleBuffer b(0.16f, false);
    b.AddNote(Tone(kit_->beep, 0, 0.1f, MidiHz(81), 1, {0.004f, 1, 1, 0.01f})); // A5
    return Finish("beep", b, kSignalDb);
}

std::shared_ptr<AudioClip> ClipSynth::CountdownBeep() const {
    SampleBuffer b(0.32f, false);
    b.AddNote(Tone(kit_->beep, 0, 0.24f, MidiHz(76), 1, {0.004f, 1, 1, 0.012f})); // E5
    return Finish("countdown", b, kSignalDb);
}

std::shared_ptr<AudioClip> ClipSynth::GoSignal() const {
    SampleBuffer b(0.8f, false);
    b.AddNote(Tone(kit_->beep, 0, 0.6f, MidiHz(88), 1, {0.004f, 0.4f, 0.7f, 0.03f})); // E6
    // The same note an octave lower (12 semitones) and quieter, to give the signal body.
    b.AddNote(Tone(kit_->beep, 0, 0.6f, MidiHz(76), 0.4f, {0.004f, 0.4f, 0.7f, 0.03f}));
    return Finish("go", b, kSignalDb);
}

std::shared_ptr<AudioClip> ClipSynth::CheckpointChime() const {
    SampleBuffer b(1.1f, false);
    synth::SynthInstruments::AddBell(b, kit_->sine, 0, MidiHz(88), 0.8f, 0.8f);     // E6
    synth::SynthInstruments::AddBell(b, kit_->sine, 0.11f, MidiHz(95), 0.9f, 0.7f); // B6
    return Finish("checkpoint", b, kSignalDb);
}

std::shared_ptr<AudioClip> ClipSynth::ShutterClick() const {
    // Two slaps of the mirror and the curtain, with a small body thump.
    SampleBuffer b(0.13f, false);
    // One generator serves both slaps, so the second continues the noise stream and is not a copy
    // of the first.
    synth::Noise noise(seed_ ^ 0x5A77u);
    for (float start : {0.f, 0.055f})
        for (int i = 0; i < 400; ++i)
            b.Add(static_cast<long>(start * SampleBuffer::kRate) + i,
                  std::exp(-i / 60.f) * noise.Next());
    // Must come before the two low notes: the filter works on the whole buffer, and would strip
    // most of their 140 and 110 Hz.
    b.HighPass(1500);
    b.AddNote(Tone(kit_->sine, 0, 0.005f, 140, 0.35f, {0.0005f, 0.01f, 0, 0.01f}));
    b.AddNote(Tone(kit_->sine, 0.055f, 0.005f, 110, 0.3f, {0.0005f, 0.01f, 0, 0.01f}));
    return Finish("shutter", b, kInterfaceDb);
}

std::shared_ptr<AudioClip> ClipSynth::WinSting() const {
    SampleBuffer b(2.2f, false);
    const Envelope stab{0.01f, 0.2f, 0.6f, 0.05f};
    const float arpeggio[] = {72, 76, 79}; // C5 E5 G5
    for (int i = 0; i < 3; ++i)
        b.AddNote(Tone(kit_->brass, 0.11f * i, 0.09f, MidiHz(arpeggio[i]), 0.5f, stab));
    // The chord enters at 0.36 s, after the last arpeggio note's hold has ended at 0.22 + 0.09 =
    // 0.31 s, so only that note's release overlaps it.
    const Envelope chord{0.02f, 0.5f, 0.7f, 0.3f};
    for (float n : {72.f, 76.f, 79.f, 84.f})
        b.AddNote(Tone(kit_->brass, 0.36f, 0.8f, MidiHz(n), 0.35f, chord));
    synth::SynthInstruments::AddBell(b, kit_->sine, 0.36f, MidiHz(96), 1.2f, 0.3f);
    return Finish("win", b, kStingDb);
}

std::shared_ptr<AudioClip> ClipSynth::LoseSting() const {
    // The sad trombone: three falling steps and a long wobbling last note.
    SampleBuffer b(2.5f, false);
    const float steps[] = {67, 66, 65}; // G4 F#4 F4
    for (int i = 0; i < 3; ++i)
        b.AddNote(
            Tone(kit_->brass, 0.4f * i, 0.3f, MidiHz(steps[i]), 0.6f, {0.03f, 0.3f, 0.8f, 0.04f}));
    Note last = Tone(kit_->brass, 1.2f, 0.85f, MidiHz(64), 0.6f, {0.03f, 0.6f, 0.7f, 0.08f});
    // Sags by 0.6 of a semitone over the hold, while the vibrato sways the pitch by 1.5 percent
    // either way.
    last.endHz = MidiHz(63.4f);
    last.vibratoHz = 5.5f;
    last.vibratoDepth = 0.015f;
    b.AddNote(last);
    b.LowPass(3500);
    return Finish("lose", b, kStingDb);
}

std::shared_ptr<AudioClip> ClipSynth::RewardJingle() const {
    SampleBuffer b(1.5f, false);
    const float run[] = {84, 86, 88, 91, 93, 96}; // C6 pentatonic up to C7
    for (int i = 0; i < 6; ++i)
        b.AddNote(
            Tone(kit_->pluck, 0.06f * i, 0.05f, MidiHz(run[i]), 0.35f, {0.002f, 0.15f, 0, 0.08f}));
    for (float n : {84.f, 88.f, 91.f})
        b.AddNote(Tone(kit_->pad, 0.4f, 0.35f, MidiHz(n), 0.3f, {0.01f, 0.3f, 0.6f, 0.25f}));
    synth::SynthInstruments::AddBell(b, kit_->sine, 0.4f, MidiHz(96), 0.8f, 0.35f);
    // Runs after everything is mixed, so the run, the chord and the bell all get repeats. Repeats
    // that would fall past the end of this one-shot are lost.
    b.Echo(0.09f, 0.3f, 0.4f);
    return Finish("reward", b, kSignalDb);
}

} // namespace engine

// The workbench clips are synthesised on: notes and samples are mixed in at a time, then the
// whole buffer is filtered. A circular buffer is a loop: whatever rings past its end comes
// back in at the start, and its filters run around the loop, so the loop point is seamless.
#pragma once

#include "platform/audio/Envelope.h"
#include "platform/audio/Wavetable.h"

#include <span>
#include <vector>

namespace engine::synth {

struct Note {
    const Wavetable* wave = nullptr;
    float startSeconds = 0;
    float holdSeconds = 0.2f;
    float hz = 440;
    float endHz = 0; // glides from hz to endHz over the hold when set
    float gain = 1;
    Envelope envelope;
    float vibratoHz = 0;
    float vibratoDepth = 0; // fraction of the pitch
};

class SampleBuffer {
public:
    static constexpr int kRate = 44100;

    SampleBuffer(float seconds, bool circular);

    int size() const { return static_cast<int>(data_.size()); }
    bool circular() const { return circular_; }
    float At(long i) const;
    void Add(long i, float v);

    void AddNote(const Note& note);
    void AddSample(float startSeconds, std::span<const float> sample, float gain);

    void LowPass(float cutoffHz);
    void HighPass(float cutoffHz);
    // A feedback echo: `wet` of the repeats added to the dry sound.
    void Echo(float delaySeconds, float feedback, float wet);
    void Normalize(float peak);
    // Scales the buffer to `loudnessDb` (ClipLoudness.h), its peak held below `maxPeak`.
    void SetLoudness(float loudnessDb, float maxPeak = 0.95f);
    // Short fades at both ends of a one-shot, so it starts and stops without a click.
    void FadeEdges(float seconds);

    std::vector<float> Take() { return std::move(data_); }

private:
    long Wrap(long i) const;
    std::vector<float> data_;
    bool circular_;
};

} // namespace engine::synth

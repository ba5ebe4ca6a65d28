// Mixing and filtering of synthesised samples.
#include "platform/audio/SampleBuffer.h"

#include "platform/audio/ClipLoudness.h"

#include <algorithm>
#include <cmath>

namespace engine::synth {

namespace {
// Adds notes and samples into one float buffer, then filters, echoes or scales that buffer in
// place. Wrap decides where a sample lands: around the loop for a circular buffer, or nowhere when
// it falls outside a one-shot. The order of calls matters, since filters and echo affect just what
// has been mixed so far and a later change can undo a level set earlier.
constexpr double kTwoPi = 6.283185307179586;
}

// Holds at least one sample even for a zero length, so Wrap has a nonzero size to divide by.
SampleBuffer::SampleBuffer(float seconds, bool circular)
    : data_(static_cast<size_t>(std::max(1.f, std::round(seconds * kRate))), 0.f),
      circular_(circular) {}

long SampleBuffer::Wrap(long i) const {
    long n = static_cast<long>(data_.size());
    if (!circular_) return i >= 0 && i < n ? i : -1;
    // The remainder keeps the sign of i, so a negative one needs a lap added: with n = 100, -3
    // stays -3 and becomes 97.
    i %= n;
    return i < 0 ? i + n : i;
}

float SampleBuffer::At(long i) const {
    long w = Wrap(i);
    return w < 0 ? 0.f : data_[w];
}

void SampleBuffer::Add(long i, float v) {
    long w = Wrap(i);
    if (w >= 0) data_[w] += v;
}

// Steps through the wavetable at the note's pitch. The read position carries over from block to
// block, and the gain moves in a straight line between the envelope's values at the block ends, so
// neither jumps at a block boundary.
void SampleBuffer::AddNote(const Note& note) {
    if (!note.wave) return;
    // Pitch and loudness change slowly: work them out once a block, read the table per sample.
    constexpr long kBlock = 32;
    const long start = std::lround(note.startSeconds * kRate);
    const long count = std::lround(note.envelope.TotalSeconds(note.holdSeconds) * kRate);
    const float glide = note.endHz > 0 ? note.endHz - note.hz : 0.f;
    double position = 0;
    float level = note.envelope.At(0, note.holdSeconds);
    for (long block = 0; block < count; block += kBlock) {
        float t = static_cast<float>(block) / kRate;
        // The glide is complete when the hold ends; the release then stays at endHz.
        float hz = note.hz + glide * std::min(1.f, t / std::max(note.holdSeconds, 1e-4f));
        if (note.vibratoDepth > 0)
            hz *=
                1.f + note.vibratoDepth * static_cast<float>(std::sin(kTwoPi * note.vibratoHz * t));
        const long n = std::min(kBlock, count - block);
        const float nextLevel =
            note.envelope.At(static_cast<float>(block + n) / kRate, note.holdSeconds);
        const float* table = note.wave->TableFor(hz).data();
        // The read position in table samples, kept inside the table.
        const double step = static_cast<double>(hz) / kRate * Wavetable::kSize;
        float gain = note.gain * level;
        const float gainStep = note.gain * (nextLevel - level) / n;
        for (long i = 0; i < n;) {
            const long at = Wrap(start + block + i);
            // Runs of samples that are inside the buffer and do not wrap.
            const long run = at < 0 ? 1 : std::min(n - i, size() - at);
            float* out = at < 0 ? nullptr : data_.data() + at;
            for (long j = 0; j < run; ++j) {
                if (out) out[j] += gain * Wavetable::Read(table, position);
                gain += gainStep;
                position += step;
                // One subtraction is enough as long as step is below kSize, which means hz below
                // kRate.
                if (position >= Wavetable::kSize) position -= Wavetable::kSize;
            }
            i += run;
        }
        level = nextLevel;
    }
}

void SampleBuffer::AddSample(float startSeconds, std::span<const float> sample, float gain) {
    const long start = std::lround(startSeconds * kRate);
    const long count = static_cast<long>(sample.size());
    // In runs that stay inside the buffer without wrapping.
    for (long i = start < 0 && !circular_ ? -start : 0; i < count;) {
        const long at = Wrap(start + i);
        if (at < 0) break; // past the end of a one-shot
        const long run = std::min(count - i, size() - at);
        for (long j = 0; j < run; ++j)
            data_[at + j] += gain * sample[i + j];
        i += run;
    }
}

// A one-pole filter: each output moves the fraction a of the way to the input. A cutoff of 1000 Hz
// gives a of about 0.133.
void SampleBuffer::LowPass(float cutoffHz) {
    const float a = 1.f - static_cast<float>(std::exp(-kTwoPi * cutoffHz / kRate));
    float y = 0;
    if (circular_) // settle the filter on one lap so the written lap starts where it ends
        for (float x : data_)
            y += a * (x - y);
    for (float& x : data_) {
        y += a * (x - y);
        x = y;
    }
}

// Keeps what LowPass removes by subtracting its result from a dry copy, so loops stay seamless
// here too.
void SampleBuffer::HighPass(float cutoffHz) {
    std::vector<float> dry = data_;
    LowPass(cutoffHz);
    for (size_t i = 0; i < data_.size(); ++i)
        data_[i] = dry[i] - data_[i];
}

void SampleBuffer::Echo(float delaySeconds, float feedback, float wet) {
    const long delay = std::max(1L, std::lround(delaySeconds * kRate));
    const std::vector<float> dry = data_;
    std::vector<float>& out = data_;
    // Two laps around a loop bring the repeats that wrap past the end back to the start.
    for (int lap = 0; lap < (circular_ ? 2 : 1); ++lap)
        for (long n = 0; n < size(); ++n) {
            long from = n - delay;
            float back = from >= 0 ? out[from] : (circular_ ? out[Wrap(from)] : 0.f);
            // Reads its own earlier output, which makes the repeats repeat. Each lap starts again
            // from dry, so the second lap does not double the sound.
            out[n] = dry[n] + feedback * back;
        }
    // Taking dry away leaves the repeats alone, and wet scales just those. With feedback 0.3 and
    // wet 0.4, a sample of 1 returns as 0.12, then 0.036.
    for (long n = 0; n < size(); ++n)
        out[n] = dry[n] + wet * (out[n] - dry[n]);
}

void SampleBuffer::Normalize(float peak) {
    float highest = 0;
    for (float v : data_)
        highest = std::max(highest, std::fabs(v));
    // A silent buffer has no peak to scale from and would divide by zero.
    if (highest <= 0) return;
    for (float& v : data_)
        v *= peak / highest;
}

void SampleBuffer::SetLoudness(float loudnessDb, float maxPeak) {
    const float gain = GainForLoudness(data_, kRate, loudnessDb, maxPeak);
    for (float& v : data_)
        v *= gain;
}

void SampleBuffer::FadeEdges(float seconds) {
    // Each fade gets at most half the buffer, so the two never overlap. At 0.002 s it is 88
    // samples, and the outermost sample at each end becomes zero.
    const long n = std::min<long>(std::lround(seconds * kRate), size() / 2);
    for (long i = 0; i < n; ++i) {
        float g = static_cast<float>(i) / n;
        data_[i] *= g;
        data_[size() - 1 - i] *= g;
    }
}

} // namespace engine::synth

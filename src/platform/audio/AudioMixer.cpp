// Resampling mix of the playing sources.
#include "platform/audio/AudioMixer.h"

#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Keeps raw pointers to the enabled sources, advances their clocks at each frame start and mixes
// them into stereo on request. A source has two positions: playheadSeconds_ follows unscaled frame
// time, while renderSample_ counts clip samples already output. Mix moves the second and pulls it
// back to the first when they drift too far apart. The frame callback captures this mixer, so the
// mixer must stay alive as long as the callback can run.
AudioMixer::AudioMixer(Engine& engine) {
    engine.OnFrameBegin([this, &engine] { Advance(engine.time().unscaledDeltaTime); });
}

void AudioMixer::Register(AudioSource& source) {
    // A source listed twice would advance at double speed and be mixed twice.
    if (std::find(sources_.begin(), sources_.end(), &source) == sources_.end())
        sources_.push_back(&source);
}

void AudioMixer::Unregister(AudioSource& source) {
    sources_.erase(std::remove(sources_.begin(), sources_.end(), &source), sources_.end());
}

void AudioMixer::Advance(float unscaledSeconds) {
    for (AudioSource* source : sources_)
        source->Advance(unscaledSeconds);
}

void AudioMixer::Render(float* stereo, int frames, int sampleRate) {
    // Cleared before the early return, so an invalid sample rate still leaves silence in the
    // buffer.
    std::fill(stereo, stereo + 2 * static_cast<size_t>(std::max(frames, 0)), 0.f);
    if (frames <= 0 || sampleRate <= 0) return;
    for (AudioSource* source : sources_)
        Mix(*source, stereo, frames, sampleRate);
    // Clamped once after all sources are summed; clamping per source would distort mixes whose
    // parts cancel out.
    for (int i = 0; i < 2 * frames; ++i)
        stereo[i] = std::clamp(stereo[i], -1.f, 1.f);
}

void AudioMixer::Mix(AudioSource& s, float* stereo, int frames, int sampleRate) const {
    if (!s.isPlaying() || !s.clip || s.clip->samples.empty() || s.pitch <= 0) return;
    const std::vector<float>& pcm = s.clip->samples;
    const double count = static_cast<double>(pcm.size());
    const double rate = s.clip->sampleRate;

    // Follow the clock when the output has wandered off it (a stall, a jump of the playhead).
    double drift = s.renderSample_ / rate - s.playheadSeconds_;
    // Takes the short way round the loop: in a 10 s clip, output at 0.1 s and clock at 9.9 s
    // differ by 0.2 s, not 9.8, so no jump follows.
    if (s.loop) drift = std::remainder(drift, count / rate);
    if (std::fabs(drift) > kMaxDriftSeconds) s.renderSample_ = s.playheadSeconds_ * rate;

    // Clip samples per output frame: a 44100 Hz clip at pitch 1 on a 48000 Hz output steps by
    // 0.91875.
    const double step = s.pitch * rate / sampleRate;
    const float gain = s.mute ? 0.f : std::clamp(s.volume, 0.f, 1.f) * masterVolume;
    double at = s.renderSample_;
    if (gain <= 0) { // silent, but the sound goes on
        at += step * frames;
        s.renderSample_ = s.loop ? std::fmod(at, count) : std::min(at, count);
        return;
    }
    for (int i = 0; i < frames; ++i) {
        // Checked before reading, since the last step may have passed the end. A source that
        // doesn't loop adds nothing more from there.
        if (at >= count) {
            if (!s.loop) break;
            at = std::fmod(at, count);
        }
        const size_t i0 = static_cast<size_t>(at);
        // The last sample blends into the first when looping, and into itself otherwise, so the
        // read stays in bounds.
        const size_t i1 = i0 + 1 < pcm.size() ? i0 + 1 : (s.loop ? 0 : i0);
        const float frac = static_cast<float>(at - static_cast<double>(i0));
        const float v = gain * (pcm[i0] + (pcm[i1] - pcm[i0]) * frac);
        stereo[2 * i] += v;
        stereo[2 * i + 1] += v;
        at += step;
    }
    s.renderSample_ = at;
}

} // namespace engine

// Play state of a sound source.
#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioMixer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

#include <cmath>

namespace engine {

// Exposes the source to reflection and runs its play state. Enabling registers it with the mixer,
// whose per-frame Advance moves the playhead and loops or stops at the clip's end; disabling stops
// and unregisters it. Play and Stop reset the clock and the mixer's render position together, so
// the two begin in step.
KES_REFLECT(AudioSource) {
    t.Field("clip", &AudioSource::clip);
    t.Field("mute", &AudioSource::mute);
    t.Field("volume", &AudioSource::volume);
    t.Field("pitch", &AudioSource::pitch);
    t.Field("loop", &AudioSource::loop);
    t.Field("playOnAwake", &AudioSource::playOnAwake);
    t.Property<bool>("isPlaying", [](AudioSource& s) { return s.isPlaying(); });
    t.Property<float>("time", [](AudioSource& s) { return s.timeSeconds(); });
    t.Handler("Play", &AudioSource::Play);
    t.Handler("Stop", &AudioSource::Stop);
    t.Handler("Pause", &AudioSource::Pause);
    t.Handler("UnPause", &AudioSource::UnPause);
}

void AudioSource::Play() {
    if (!isActiveAndEnabled()) {
        engine().log().Warning("Can not play a disabled audio source: " + gameObject().Path());
        return;
    }
    // Without a clip the call leaves the state untouched. With one, playing again restarts from
    // the beginning and clears a pause.
    if (!clip) return;
    playing_ = true;
    paused_ = false;
    playheadSeconds_ = 0;
    renderSample_ = 0;
}

void AudioSource::Stop() {
    playing_ = false;
    paused_ = false;
    playheadSeconds_ = 0;
    renderSample_ = 0;
}

void AudioSource::Pause() {
    if (playing_) paused_ = true;
}

void AudioSource::UnPause() {
    // Only lifts a pause; a stopped source stays stopped.
    paused_ = false;
}

void AudioSource::Start() {
    // From now on OnEnable does the automatic play, so re-enabling the source restarts its sound.
    started_ = true;
    if (playOnAwake) Play();
}

void AudioSource::OnEnable() {
    mixer_ = &engine().Service<AudioMixer>();
    mixer_->Register(*this);
    // The first time waits for Start, so a scene builder can set the clip after adding us.
    if (started_ && playOnAwake) Play();
}

void AudioSource::OnDisable() {
    // Disabling loses the position: a later enable starts from zero or stays silent, depending on
    // playOnAwake.
    Stop();
    if (mixer_) mixer_->Unregister(*this);
    mixer_ = nullptr;
}

void AudioSource::Advance(float unscaledSeconds) {
    if (!isPlaying() || !clip) return;
    // Negative pitch counts as zero, so the playhead stands still rather than running backwards.
    playheadSeconds_ += unscaledSeconds * std::max(pitch, 0.f);
    const double length = clip->lengthSeconds();
    if (playheadSeconds_ < length) return;
    // Keeps the overshoot: 2.5 s in a 2 s loop becomes 0.5 s. A clip of zero length stops even
    // when looping, which avoids fmod by zero.
    if (loop && length > 0)
        playheadSeconds_ = std::fmod(playheadSeconds_, length);
    else
        Stop();
}

} // namespace engine

// Plays a clip: from the start on Play, for the clip's length (or until stopped when looping),
// with its own volume, pitch and mute. Its playhead follows the engine's unscaled clock, so a
// paused game does not freeze its sounds and the headless build, which never mixes, still sees
// a sound end when it should.
#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/engine/Component.h"

#include <memory>

namespace engine {

class AudioMixer;

class AudioSource : public Component {
    KES_COMPONENT(AudioSource, Component)

public:
    std::shared_ptr<AudioClip> clip;
    bool mute = false;  // keeps playing, silently
    float volume = 1.f; // 0..1
    float pitch = 1.f;  // playback rate: 2 plays twice as fast and an octave higher
    bool loop = false;
    bool playOnAwake = false; // plays whenever the source comes alive

    void Play(); // from the start; warns and does nothing while the source is not live
    void Stop();
    void Pause();
    void UnPause();
    bool isPlaying() const { return playing_ && !paused_; }
    float timeSeconds() const { return static_cast<float>(playheadSeconds_); }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AudioMixer;
    void Advance(float unscaledSeconds);

    AudioMixer* mixer_ = nullptr;
    bool playing_ = false;
    bool paused_ = false;
    bool started_ = false;
    double playheadSeconds_ = 0; // where the clock says the sound is
    double renderSample_ = 0;    // how far the mixer has read, in clip samples
};

} // namespace engine

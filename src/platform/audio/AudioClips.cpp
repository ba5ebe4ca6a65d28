// Synthesises each sound on first request.
#include "platform/audio/AudioClips.h"

#include "platform/audio/ClipSynth.h"

#include <algorithm>

namespace engine {

namespace {
using Recipe = std::shared_ptr<AudioClip> (ClipSynth::*)() const;

// Maps each sound to the synth method that makes it, and caches the results. Get and Horn fill a
// slot on first request and afterwards return the same shared clip, so changes to a clip reach
// everyone who holds it. Both clamp their index, so an out-of-range request yields a clip from the
// edge of the set.
Recipe RecipeOf(Sound sound) {
    switch (sound) {
    case Sound::EngineLoop:
        return &ClipSynth::EngineLoop;
    case Sound::MenuMusic:
        return &ClipSynth::MenuMusic;
    case Sound::DrivingMusic:
        return &ClipSynth::DrivingMusic;
    case Sound::Coin:
        return &ClipSynth::Coin;
    case Sound::Click:
        return &ClipSynth::Click;
    case Sound::Beep:
        return &ClipSynth::Beep;
    case Sound::CountdownBeep:
        return &ClipSynth::CountdownBeep;
    case Sound::GoSignal:
        return &ClipSynth::GoSignal;
    case Sound::WinSting:
        return &ClipSynth::WinSting;
    case Sound::LoseSting:
        return &ClipSynth::LoseSting;
    case Sound::CheckpointChime:
        return &ClipSynth::CheckpointChime;
    case Sound::ShutterClick:
        return &ClipSynth::ShutterClick;
    case Sound::RewardJingle:
    case Sound::Count:
        break;
    }
    return &ClipSynth::RewardJingle;
}
} // namespace

AudioClips::AudioClips(Engine&)
    : synth_(std::make_unique<ClipSynth>(kSeed)), horns_(ClipSynth::kHornCount) {}

// Defined here because destroying the unique_ptr needs the full ClipSynth type, which the header
// only forward-declares.
AudioClips::~AudioClips() = default;

std::shared_ptr<AudioClip> AudioClips::Get(Sound sound) {
    // Sound::Count is 13 and clamps to slot 12, RewardJingle. RecipeOf falls back to the same
    // sound, so slot and recipe agree.
    size_t i = std::min(static_cast<size_t>(sound), sounds_.size() - 1);
    if (!sounds_[i]) sounds_[i] = (synth_.get()->*RecipeOf(sound))();
    return sounds_[i];
}

std::shared_ptr<AudioClip> AudioClips::Horn(int id) {
    size_t i = static_cast<size_t>(std::clamp(id, 0, hornCount() - 1));
    if (!horns_[i]) horns_[i] = synth_->Horn(static_cast<int>(i));
    return horns_[i];
}

std::vector<std::shared_ptr<AudioClip>> AudioClips::Horns() {
    // Fills every slot first, so the returned copy of the list holds no null left by a horn nobody
    // had requested.
    for (int id = 0; id < hornCount(); ++id)
        Horn(id);
    return horns_;
}

int AudioClips::hornCount() const {
    return ClipSynth::kHornCount;
}

} // namespace engine

// The game's synthesised sounds, shared by every scene of an engine. Each is made the first
// time a scene asks for it (the music takes tens of milliseconds, so only the scenes that
// play it pay for it), then kept: `engine.Service<AudioClips>().Get(Sound::Coin)`.
#pragma once

#include "platform/audio/AudioClip.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class ClipSynth;
class Engine;

enum class Sound {
    EngineLoop,
    MenuMusic,
    DrivingMusic,
    Coin,
    Click,
    Beep,
    CountdownBeep,
    GoSignal,
    WinSting,
    LoseSting,
    CheckpointChime,
    ShutterClick,
    RewardJingle,
    Count
};

class AudioClips {
public:
    // The sounds are content, not run state: they do not follow the run's seed.
    static constexpr uint32_t kSeed = 7;

    explicit AudioClips(Engine& engine);
    ~AudioClips();

    std::shared_ptr<AudioClip> Get(Sound sound);
    std::shared_ptr<AudioClip> Horn(int id); // clamped to the horn set
    std::vector<std::shared_ptr<AudioClip>> Horns();
    int hornCount() const;

private:
    std::unique_ptr<ClipSynth> synth_;
    std::array<std::shared_ptr<AudioClip>, static_cast<size_t>(Sound::Count)> sounds_;
    std::vector<std::shared_ptr<AudioClip>> horns_;
};

} // namespace engine

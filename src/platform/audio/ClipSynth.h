// Makes the game's sounds from nothing at start-up: the engine loop, the horns, the interface
// and event sounds and the two music loops. The same seed always gives the same samples.
#pragma once

#include "platform/audio/AudioClip.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

namespace synth {
struct SynthInstruments;
}

class ClipSynth {
public:
    static constexpr int kHornCount = 10;

    // The one loudness scale every clip is made to, in dB below full scale as ClipLoudness.h
    // measures it. The signals of a run (beeps, coins, chimes) sit just over the car's engine
    // at idle, horns and result stings a little louder, the interface's clicks a little under;
    // the music is made loudest because its source plays at the music setting's volume.
    static constexpr float kSignalDb = -18;
    static constexpr float kInterfaceDb = -21;
    static constexpr float kStingDb = -16;
    static constexpr float kEngineDb = -16;
    static constexpr float kMusicDb = -14;

    explicit ClipSynth(uint32_t seed = 1);
    ~ClipSynth();
    ClipSynth(const ClipSynth&) = delete;
    ClipSynth& operator=(const ClipSynth&) = delete;

    // Seamless loops.
    std::shared_ptr<AudioClip> EngineLoop() const; // a rumble meant to be pitched with the revs
    std::shared_ptr<AudioClip> MenuMusic() const;
    std::shared_ptr<AudioClip> DrivingMusic() const;

    // One-shots.
    std::shared_ptr<AudioClip> Horn(int id) const; // 0 .. kHornCount - 1
    std::vector<std::shared_ptr<AudioClip>> Horns() const;
    std::shared_ptr<AudioClip> Coin() const;
    std::shared_ptr<AudioClip> Click() const;
    std::shared_ptr<AudioClip> Beep() const;
    std::shared_ptr<AudioClip> CountdownBeep() const;
    std::shared_ptr<AudioClip> GoSignal() const;
    std::shared_ptr<AudioClip> WinSting() const;
    std::shared_ptr<AudioClip> LoseSting() const;
    std::shared_ptr<AudioClip> CheckpointChime() const;
    std::shared_ptr<AudioClip> ShutterClick() const;
    std::shared_ptr<AudioClip> RewardJingle() const;

private:
    uint32_t seed_;
    std::unique_ptr<synth::SynthInstruments> kit_;
};

} // namespace engine

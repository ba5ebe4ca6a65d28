// The sounds of a level run on one loudness scale: what the player hears of the countdown, the
// start signal, the horn, a coin and the win and lose stings (clip loudness times the source's
// volume) sits within a few decibels of the car's own engine, at idle and at full throttle.
#include "LevelRunFixture.h"

#include "platform/audio/AudioSource.h"
#include "platform/audio/ClipLoudness.h"
#include "platform/vehicle/EngineSound.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using levelrun_test::LevelRun;

float HeardDb(const engine::AudioSource& source) {
    return engine::LoudnessDb(source.clip->samples, source.clip->sampleRate) +
           engine::GainDb(source.volume);
}

TEST(LevelSoundMix, SignalsAndStingsSitCloseToTheEngine) {
    LevelRun run(0);
    run.RunUntilClock();
    auto* engineVoice = run.level->CurrentCar->GetComponent<engine::AudioSource>();
    ASSERT_TRUE(engineVoice && engineVoice->clip) << "the car has no engine sound";
    ASSERT_TRUE(engineVoice->isPlaying());
    const float idleDb = HeardDb(*engineVoice);
    auto& voice = *run.level->CurrentCar->GetComponent<vehicle::EngineSound>();
    engineVoice->volume = voice.fullVolume;
    const float fullDb = HeardDb(*engineVoice);

    const engine::AudioSource* coin = run.Layout()
                                          .transform()
                                          .Find("Coins/CoinSound")
                                          ->gameObject()
                                          .GetComponent<engine::AudioSource>();
    struct Heard {
        const char* what;
        const engine::AudioSource* source;
    };
    for (Heard h :
         {Heard{"countdown", run.level->Start_03_Sound.get()},
          Heard{"go", run.level->Start_Go_Sound.get()}, Heard{"horn", run.level->CurrentHorn.get()},
          Heard{"coin", coin}, Heard{"win", run.level->LevelWinSound.get()},
          Heard{"lose", run.level->LevelFaildSound.get()}}) {
        SCOPED_TRACE(h.what);
        ASSERT_TRUE(h.source && h.source->clip);
        const float db = HeardDb(*h.source);
        // Neither drowned by the engine nor shouting over it: within 6 dB of its range.
        EXPECT_GT(db, idleDb - 6) << db << " dB against the idling engine's " << idleDb;
        EXPECT_LT(db, fullDb + 6) << db << " dB against the engine's " << fullDb << " at full";
    }
}

} // namespace

// The synthesised sound set: audible, in range, the loops seamless and the horns distinct.
#include "platform/audio/ClipSynth.h"
#include "AudioTestClips.h"
#include "platform/audio/AudioClips.h"
#include "platform/audio/ClipLoudness.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <functional>

using namespace engine;
using audio_test::Rms;

namespace {

// RMS of the step from one sample to the next: how much a sound moves in one sample.
float StepRms(const std::vector<float>& s) {
    std::vector<float> steps(s.size() - 1);
    for (size_t i = 1; i < s.size(); ++i)
        steps[i - 1] = s[i] - s[i - 1];
    return Rms(steps);
}

struct Expected {
    const char* what;
    std::function<std::shared_ptr<AudioClip>(const ClipSynth&)> make;
    float minSeconds, maxSeconds;
    bool loop;
};

const std::vector<Expected>& Catalogue() {
    static const std::vector<Expected> all = {
        {"engine", &ClipSynth::EngineLoop, 0.5f, 4, true},
        {"menu music", &ClipSynth::MenuMusic, 8, 16, true},
        {"driving music", &ClipSynth::DrivingMusic, 8, 16, true},
        {"coin", &ClipSynth::Coin, 0.1f, 1, false},
        {"click", &ClipSynth::Click, 0.01f, 0.2f, false},
        {"beep", &ClipSynth::Beep, 0.05f, 0.5f, false},
        {"countdown", &ClipSynth::CountdownBeep, 0.1f, 1, false},
        {"go", &ClipSynth::GoSignal, 0.2f, 1.5f, false},
        {"win", &ClipSynth::WinSting, 1, 4, false},
        {"lose", &ClipSynth::LoseSting, 1, 4, false},
        {"checkpoint", &ClipSynth::CheckpointChime, 0.3f, 2, false},
        {"shutter", &ClipSynth::ShutterClick, 0.05f, 0.5f, false},
        {"reward", &ClipSynth::RewardJingle, 0.5f, 3, false},
    };
    return all;
}

TEST(ClipSynth, EveryClipIsAudibleInRangeAndCleanAtItsEdges) {
    const ClipSynth synth(3);
    for (const Expected& e : Catalogue()) {
        SCOPED_TRACE(e.what);
        auto clip = e.make(synth);
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->sampleRate, AudioClip::kSampleRate);
        EXPECT_GE(clip->lengthSeconds(), e.minSeconds);
        EXPECT_LE(clip->lengthSeconds(), e.maxSeconds);
        EXPECT_GT(Rms(clip->samples), 0.05f);
        for (float v : clip->samples)
            ASSERT_LE(std::fabs(v), 1.f);
        const float first = clip->samples.front(), last = clip->samples.back();
        if (e.loop) // the jump from the end back to the start is no bigger than any other step
            EXPECT_LT(std::fabs(first - last), 4 * StepRms(clip->samples));
        else // one-shots start and end at rest, without a click
            EXPECT_TRUE(std::fabs(first) < 1e-3f && std::fabs(last) < 1e-3f);
    }
}

TEST(ClipSynth, TheHornsSoundDifferent) {
    // Length and zero-crossing rate (roughly the pitch) tell any two horns apart.
    const ClipSynth synth(3);
    struct Print {
        float seconds, crossingsPerSecond;
    };
    std::vector<Print> prints;
    for (const auto& horn : synth.Horns()) {
        prints.push_back({horn->lengthSeconds(),
                          audio_test::ZeroCrossings(horn->samples, 1) / horn->lengthSeconds()});
        EXPECT_GT(Rms(horn->samples), 0.05f) << horn->name;
    }
    ASSERT_GE(prints.size(), 8u);
    for (size_t a = 0; a < prints.size(); ++a)
        for (size_t b = a + 1; b < prints.size(); ++b) {
            bool lengthDiffers = std::fabs(prints[a].seconds - prints[b].seconds) > 0.03f;
            bool pitchDiffers =
                std::fabs(prints[a].crossingsPerSecond / prints[b].crossingsPerSecond - 1) > 0.05f;
            EXPECT_TRUE(lengthDiffers || pitchDiffers) << "horns " << a << " and " << b;
        }
}

TEST(ClipSynth, EveryClipSitsOnOneLoudnessScale) {
    const ClipSynth synth(3);
    std::vector<std::shared_ptr<AudioClip>> clips;
    for (const Expected& e : Catalogue())
        clips.push_back(e.make(synth));
    for (auto& horn : synth.Horns())
        clips.push_back(horn);
    // Measured as heard (the loudest 400 ms), everything from a click to the music lies in one
    // 10 dB band: no beep twenty times louder than the engine.
    for (const auto& clip : clips) {
        float db = LoudnessDb(clip->samples, clip->sampleRate);
        EXPECT_GE(db, -22.f) << clip->name;
        EXPECT_LE(db, -12.f) << clip->name;
    }
}

TEST(ClipSynth, TheSameSeedGivesTheSameSamples) {
    const ClipSynth one(5), again(5), other(6);
    EXPECT_EQ(one.EngineLoop()->samples, again.EngineLoop()->samples);
    EXPECT_EQ(one.ShutterClick()->samples, again.ShutterClick()->samples);
    EXPECT_NE(one.EngineLoop()->samples, other.EngineLoop()->samples);
}

TEST(ClipSynth, TheEngineServiceMakesEachSoundOnceAndShares) {
    testing_support::TestEngine e;
    auto& clips = e->Service<AudioClips>();
    auto coin = clips.Get(Sound::Coin);
    EXPECT_EQ(clips.Get(Sound::Coin), coin);
    EXPECT_NE(clips.Get(Sound::Beep), coin);
    EXPECT_EQ(clips.Horns().size(), static_cast<size_t>(clips.hornCount()));
    EXPECT_EQ(clips.Horn(2), clips.Horns()[2]);
    EXPECT_EQ(clips.Horn(99), clips.Horns().back()); // an out-of-range horn id plays the last
}

} // namespace

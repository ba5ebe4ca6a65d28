// The loudness measure the sounds are mixed by: a steady tone reads as its RMS, a short one in
// silence by the share of the window it fills, silence as the floor; the gain that reaches a
// loudness never drives the peak past its cap.
#include "platform/audio/ClipLoudness.h"

#include "AudioTestClips.h"

#include <gtest/gtest.h>

namespace {

constexpr int kRate = engine::AudioClip::kSampleRate;

std::vector<float> Tone(float seconds, float silenceAfter) {
    std::vector<float> pcm = audio_test::SineClip(seconds)->samples; // amplitude 0.5
    pcm.resize(pcm.size() + static_cast<size_t>(silenceAfter * kRate), 0.f);
    return pcm;
}

TEST(ClipLoudness, ReadsWhatTheLoudestMomentHolds) {
    struct Case {
        const char* what;
        std::vector<float> samples;
        float db;
    } cases[] = {
        {"a steady tone: its RMS, 0.5 / sqrt 2", Tone(1, 0), -9.03f},
        {"the same tone after silence",
         [] {
             std::vector<float> pcm(kRate, 0.f);
             std::vector<float> tone = Tone(1, 0);
             pcm.insert(pcm.end(), tone.begin(), tone.end());
             return pcm;
         }(),
         -9.03f},
        {"a quarter of the window sounding: 6 dB less", Tone(0.1f, 1), -15.05f},
        {"shorter than the window: the whole sound", Tone(0.1f, 0), -9.03f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(engine::LoudnessDb(c.samples, kRate), c.db, 0.1f) << c.what;
    EXPECT_EQ(engine::LoudnessDb(std::vector<float>(kRate, 0.f), kRate), engine::kSilenceDb);
    EXPECT_EQ(engine::LoudnessDb({}, kRate), engine::kSilenceDb);
}

TEST(ClipLoudness, TheGainReachesTheLoudnessUnderThePeakCap) {
    std::vector<float> tone = Tone(1, 0);
    float gain = engine::GainForLoudness(tone, kRate, -21.03f, 0.95f);
    EXPECT_NEAR(engine::GainDb(gain), -12.f, 0.1f);
    // +12 dB would need a peak of 2: held at the cap instead.
    EXPECT_NEAR(engine::GainForLoudness(tone, kRate, 2.97f, 0.95f), 0.95f / 0.5f, 1e-3f);
    EXPECT_NEAR(engine::DbGain(engine::GainDb(0.3f)), 0.3f, 1e-5f);
}

} // namespace

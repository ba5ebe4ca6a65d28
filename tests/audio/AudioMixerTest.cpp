// What the desktop device gets from the mixer: loudness, mute, pitch and the ends of clips.
#include "platform/audio/AudioMixer.h"
#include "AudioTestClips.h"
#include "platform/audio/AudioSource.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

using namespace engine;
using audio_test::Rms;
using audio_test::SineClip;
using audio_test::ZeroCrossings;
using testing_support::TestEngine;

namespace {

// Renders blocks of interleaved stereo from sources playing known clips, and judges them by RMS,
// by zero crossings or sample by sample. Each MixerRig owns an engine, so sources and clocks are
// not shared between rigs. Render produces samples while Frames moves the engine's clock; the
// pitch and stall tests use both.
constexpr int kRate = 44100;

struct MixerRig {
    TestEngine e;
    // Taken from e, so e must stay declared above it: members are initialised in order of
    // declaration.
    AudioMixer& mixer = e->Service<AudioMixer>();

    AudioSource& Playing(std::shared_ptr<AudioClip> clip) {
        auto& source = e.scene().CreateObject("speaker").AddComponent<AudioSource>();
        source.clip = std::move(clip);
        source.Play();
        return source;
    }
    std::vector<float> Render(int frames, int rate = kRate) {
        // Two floats per frame. The fill of 99 lies far outside the range of a mix, so samples
        // that Render failed to write would spoil the measurements.
        std::vector<float> stereo(2 * static_cast<size_t>(frames), 99.f);
        mixer.Render(stereo.data(), frames, rate);
        return stereo;
    }
};

TEST(AudioMixer, VolumeMuteAndMasterScaleTheOutput) {
    // About 0.354, so the halved cases expect about 0.177.
    const float full = 0.5f / std::sqrt(2.f); // RMS of the test sine
    struct Case {
        const char* what;
        float volume;
        bool mute;
        float master;
        float rms;
    } cases[] = {
        {"full", 1, false, 1, full},
        {"half volume", 0.5f, false, 1, full / 2},
        {"muted", 1, true, 1, 0},
        {"half master", 1, false, 0.5f, full / 2},
        {"volume above one is one", 3, false, 1, full},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MixerRig rig;
        AudioSource& source = rig.Playing(SineClip(1.f));
        source.volume = c.volume;
        source.mute = c.mute;
        rig.mixer.masterVolume = c.master;
        // 0.1 s holds about 44 periods of the 441 Hz sine, enough for the RMS to settle within the
        // tolerance.
        std::vector<float> out = rig.Render(4410);
        EXPECT_NEAR(Rms(out), c.rms, 0.01f);
        EXPECT_EQ(out[0], out[1]); // the same on both channels
    }
}

TEST(AudioMixer, SourcesAddUpAndTheSumIsClipped) {
    MixerRig rig;
    rig.Playing(SineClip(1.f));
    std::vector<float> one = rig.Render(441);
    MixerRig pair;
    pair.Playing(SineClip(1.f));
    pair.Playing(SineClip(1.f));
    std::vector<float> two = pair.Render(441);
    // Both sines start together and stay in phase, so their peaks add to 1.0. That only just fits
    // the range, so the RMS doubles without clipping.
    EXPECT_NEAR(Rms(two), 2 * Rms(one), 0.01f);

    for (int i = 0; i < 3; ++i)
        pair.Playing(SineClip(1.f)); // five sines of 0.5 peak: 2.5 before clipping
    for (float v : pair.Render(441))
        EXPECT_LE(std::fabs(v), 1.f);
}

TEST(AudioMixer, PitchTwoPlaysTwiceAsFastAndAnOctaveUp) {
    MixerRig normal, fast;
    normal.Playing(SineClip(1.f));
    AudioSource& quick = fast.Playing(SineClip(1.f));
    quick.pitch = 2;
    // A 441 Hz sine changes sign 882 times a second: about 88 times in this 0.1 s block, and about
    // 176 at pitch 2.
    int base = ZeroCrossings(normal.Render(4410), 2);
    int doubled = ZeroCrossings(fast.Render(4410), 2);
    EXPECT_NEAR(doubled, 2 * base, 2);

    fast.e.Frames(29); // 0.48 s of a one-second clip at double speed
    EXPECT_TRUE(quick.isPlaying());
    // Now 32 frames, or 0.53 s, have passed, beyond the 0.5 s that the clip lasts at pitch 2.
    fast.e.Frames(3);
    EXPECT_FALSE(quick.isPlaying());
}

TEST(AudioMixer, OutputRateOnlyChangesHowTheClipIsResampled) {
    MixerRig rig;
    rig.Playing(SineClip(1.f));
    int at44 = ZeroCrossings(rig.Render(4410, 44100), 2); // 0.1 s
    MixerRig other;
    other.Playing(SineClip(1.f));
    int at48 = ZeroCrossings(other.Render(4800, 48000), 2); // 0.1 s
    // If the output rate were ignored, 4800 frames would cover 0.109 s of the clip and give about
    // 96 crossings instead of 88, outside the tolerance.
    EXPECT_NEAR(at48, at44, 2);
}

TEST(AudioMixer, OneShotsFallSilentAtTheirEndAndLoopsWrap) {
    for (bool loop : {false, true}) {
        SCOPED_TRACE(loop);
        MixerRig rig;
        AudioSource& source = rig.Playing(SineClip(0.1f));
        source.loop = loop;
        std::vector<float> out = rig.Render(8820); // 0.2 s
        // The clip ends at frame 4410, so the tail begins 90 frames after it. The factor 2 turns
        // frames into positions in the interleaved block.
        std::vector<float> tail(out.begin() + 2 * 4500, out.end());
        if (loop)
            EXPECT_GT(Rms(tail), 0.3f);
        else
            EXPECT_EQ(Rms(tail), 0.f);
    }
}

TEST(AudioMixer, StoppedPausedAndEmptySourcesAreSilent) {
    MixerRig rig;
    rig.Playing(SineClip(1.f)).Stop();
    rig.Playing(SineClip(1.f)).Pause();
    rig.Playing(nullptr);
    // Exactly zero, which also requires Render to overwrite the whole block when no source sounds.
    EXPECT_EQ(Rms(rig.Render(441)), 0.f);
}

TEST(AudioMixer, OutputCatchesUpWithThePlayheadAfterAStall) {
    // A second of silence, then a tone. Frames pass without anyone rendering (a long load):
    // the mix must resume in the tone, where the clock is, not at the silent start.
    std::vector<float> pcm(kRate, 0.f);
    std::vector<float> tone = SineClip(1.f)->samples;
    pcm.insert(pcm.end(), tone.begin(), tone.end());
    MixerRig rig;
    AudioSource& source = rig.Playing(std::make_shared<AudioClip>("late", pcm));
    rig.e.Frames(70);
    // 70 frames is 1.17 s, so the playhead is 0.17 s into the tone. Without this check, a wrong
    // clock could not be told from a wrong mix below.
    ASSERT_NEAR(source.timeSeconds(), 70 / 60.f, 0.01f);
    EXPECT_NEAR(Rms(rig.Render(441)), 0.5f / std::sqrt(2.f), 0.01f);
}

} // namespace

// Play state of sound sources as the headless game sees it: no mixing, only the clock.
#include "platform/audio/AudioSource.h"
#include "AudioTestClips.h"
#include "platform/audio/AudioMixer.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

using namespace engine;
using audio_test::SineClip;
using testing_support::TestEngine;

namespace {

// Steps the engine frame by frame and reads isPlaying and timeSeconds from sources, without
// rendering a sample. A frame lasts 1/60 s, so a half-second clip takes 30 frames. Further tests
// cover activation, the mixer's list of sources and access by reflection. The source built here
// belongs to an object in the given engine's scene, so the reference must not outlive either.
AudioSource& MakeSource(TestEngine& e, std::shared_ptr<AudioClip> clip) {
    auto& source = e.scene().CreateObject("speaker").AddComponent<AudioSource>();
    source.clip = std::move(clip);
    return source;
}

TEST(AudioSource, PlaysForTheClipsLengthOnTheUnscaledClock) {
    for (float timeScale : {1.f, 0.f}) {
        SCOPED_TRACE(timeScale);
        TestEngine e;
        e->time().timeScale = timeScale; // a paused game does not hold its sounds
        AudioSource& source = MakeSource(e, SineClip(0.5f));
        e.Frames(1);
        source.Play();
        EXPECT_TRUE(source.isPlaying());
        // The checks at 28 and 31 frames stand on either side of the clip's end at 30, so rounding
        // in the summed frame times cannot decide the result.
        e.Frames(28); // 0.47 s
        EXPECT_TRUE(source.isPlaying());
        e.Frames(3); // 0.52 s
        EXPECT_FALSE(source.isPlaying());
        // A clip that has run out leaves the playhead back at zero, not at the clip's length.
        EXPECT_EQ(source.timeSeconds(), 0.f);
    }
}

TEST(AudioSource, LoopPlaysUntilStoppedAndPlayRestarts) {
    TestEngine e;
    AudioSource& source = MakeSource(e, SineClip(0.5f));
    source.loop = true;
    source.Play();
    // 3.33 s is more than six passes of the clip, so a playhead below 0.5 s must have wrapped.
    e.Frames(200);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_LT(source.timeSeconds(), 0.5f);
    source.Stop();
    EXPECT_FALSE(source.isPlaying());

    source.loop = false;
    source.Play();
    e.Frames(20);
    source.Play(); // from the start again: a full half second to go
    // 45 frames, or 0.75 s, since the first Play would be past the end; only 25 frames, or 0.42 s,
    // since the second is not.
    e.Frames(25);
    EXPECT_TRUE(source.isPlaying());
}

TEST(AudioSource, PauseHoldsThePlayhead) {
    TestEngine e;
    AudioSource& source = MakeSource(e, SineClip(1.f));
    source.Play();
    e.Frames(30);
    source.Pause();
    float held = source.timeSeconds();
    // Two more seconds would run out the one-second clip if the pause did not hold it.
    e.Frames(120);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_FLOAT_EQ(source.timeSeconds(), held);
    source.UnPause();
    e.Frames(20);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_GT(source.timeSeconds(), held);
}

TEST(AudioSource, PlayOnAwakeStartsOnceTheBuilderHasSetTheClip) {
    TestEngine e;
    auto& go = e.scene().CreateObject("music");
    auto& source = go.AddComponent<AudioSource>(); // comes alive before its fields are set
    source.playOnAwake = true;
    source.loop = true;
    source.clip = SineClip(0.5f);
    // Nothing here calls Play: the start has to come from playOnAwake by the end of this frame,
    // after the fields are set.
    e.Frames(1);
    EXPECT_TRUE(source.isPlaying());

    go.SetActive(false); // leaving the scene stops the sound
    EXPECT_FALSE(source.isPlaying());
    go.SetActive(true); // and coming back plays it again
    EXPECT_TRUE(source.isPlaying());
}

TEST(AudioSource, AnInactiveSourceDoesNotPlay) {
    TestEngine e;
    AudioSource& source = MakeSource(e, SineClip(0.5f));
    source.gameObject().SetActive(false);
    source.Play();
    // Play on an inactive object is refused with a log line, which must be the latest one for the
    // next check to find it.
    EXPECT_FALSE(source.isPlaying());
    EXPECT_NE(e->log().lines().back().find("Can not play a disabled audio source"),
              std::string::npos);
}

TEST(AudioSource, TheMixerKnowsTheLiveSources) {
    TestEngine e;
    AudioSource& a = MakeSource(e, SineClip(0.5f));
    AudioSource& b = MakeSource(e, SineClip(0.5f));
    auto& mixer = e->Service<AudioMixer>();
    // The comparison is by address and in order: the source made first comes first.
    EXPECT_EQ(mixer.sources(), (std::vector<AudioSource*>{&a, &b}));
    b.SetEnabled(false);
    EXPECT_EQ(mixer.sources(), (std::vector<AudioSource*>{&a}));
    e->Destroy(a.gameObject());
    // Disabling is checked at once, but destruction only after a frame has run.
    e.Frames(1);
    EXPECT_TRUE(mixer.sources().empty());
}

TEST(AudioSource, ScriptsReachItThroughReflection) {
    TestEngine e;
    AudioSource& source = MakeSource(e, SineClip(0.5f));
    const TypeInfo& type = source.Type();
    type.FindHandler("Play")->invoke(source, {});
    EXPECT_EQ(type.FindProperty("isPlaying")->get(source), Value(true));
    // A read-only property has an empty setter, so callers must test it before calling.
    EXPECT_FALSE(type.FindProperty("isPlaying")->set);
    EXPECT_TRUE(type.FindProperty("mute")->set(source, Value(true)));
    EXPECT_TRUE(type.FindProperty("volume")->set(source, Value(0.25f)));
    // Reading the fields directly shows that the reflected writes reached this object.
    EXPECT_TRUE(source.mute);
    EXPECT_FLOAT_EQ(source.volume, 0.25f);
}

} // namespace

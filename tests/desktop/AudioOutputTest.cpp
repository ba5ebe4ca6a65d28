// The sound device takes from the engine's mixer just enough to keep about 70 ms queued.
#include "platform/desktop/AudioOutput.h"
#include "platform/audio/AudioMixer.h"
#include "support/TestEngine.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

TEST(DesktopAudio, KeepsAboutSeventyMillisecondsQueued) {
    // SDL's silent driver consumes the queue in real time like a sound card.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    testing_support::TestEngine e;
    desktop::AudioOutput audio(*e);
    std::string error;
    if (!audio.Open(error)) GTEST_SKIP() << error;
    constexpr uint64_t kTarget =
        desktop::AudioOutput::kSampleRate * desktop::AudioOutput::kTargetQueuedMs / 1000;
    audio.Feed();
    EXPECT_EQ(audio.framesQueued(), kTarget);
    audio.Feed(); // nothing has played yet: nothing more is needed
    EXPECT_LE(audio.framesQueued(), kTarget + 2 * 1024);
    SDL_Delay(100);
    audio.Feed(); // topped up again, never past the longest chunk
    EXPECT_GT(audio.framesQueued(), kTarget);
    EXPECT_LE(audio.framesQueued() - kTarget,
              static_cast<uint64_t>(desktop::AudioOutput::kSampleRate *
                                    desktop::AudioOutput::kMaxChunkMs / 1000));
    unsetenv("SDL_AUDIODRIVER");
}

} // namespace

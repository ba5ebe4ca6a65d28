// The pause over a level's run states. Once the win or the lose panel is up, Escape, P, the
// controller's start and a call to open the menu leave it closed, and the level clock stays
// stopped with the car frozen, also after a resume. Paused in the countdown, the clock waits
// for the resume even when the start animation ends under the menu.
#include "levelrun/LevelRunFixture.h"

#include "flow/PauseManu.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

using levelrun_test::LevelRun;

// Plays a level to one of three endings, or pauses it during play or the countdown, then checks
// that menu, clock and car agree. Each case starts a new run and, except in the countdown case,
// waits for the clock before going on. The endings and keys are tables, so the first test covers
// all nine pairs. StatedTimer tells whether the clock runs, and a kinematic body means the car is
// frozen.
struct Ending {
    const char* what;
    std::function<void(LevelRun&)> end;
    bool won;
};

// The comma runs the checkpoints before the finish, and that order separates the win from the
// third entry, which finishes without them. The time loss runs for whatever is left of limit 3
// plus one second, so it does not depend on how far the clock had got.
const Ending kEndings[] = {
    {"won", [](LevelRun& run) { run.PassAllCheckpoints(), run.FinishAt(10); }, true},
    {"lost by time",
     [](LevelRun& run) { run.RunGameSeconds(run.level->LimitSeconds(3) - run.level->time + 1); },
     false},
    {"finished with a missed checkpoint", [](LevelRun& run) { run.FinishAt(10); }, false},
};

struct PauseKey {
    const char* what;
    std::optional<engine::Key> key;
    std::optional<engine::PadButton> pad;
};

const PauseKey kKeys[] = {{"Escape", engine::Key::Escape, {}},
                          {"P", engine::Key::P, {}},
                          {"the controller's start", {}, engine::PadButton::Start}};

// The press lasts a single frame. Left in the sets, it would count as a new press on the next
// frame and toggle the menu back.
void Tap(LevelRun& run, const PauseKey& k) {
    engine::Input& in = run->input();
    if (k.key) in.keysDown.insert(*k.key);
    if (k.pad) in.padDown.insert(*k.pad);
    run.Frames(1);
    in.keysDown.clear();
    in.padDown.clear();
}

TEST(LevelPause, ThePauseKeysDoNothingOverAResultPanel) {
    for (const Ending& e : kEndings)
        for (const PauseKey& k : kKeys) {
            SCOPED_TRACE(std::string(e.what) + ", " + k.what);
            LevelRun run(0);
            run.RunUntilClock();
            e.end(run);
            auto& pause = run.Get<kestrion::PauseManu>();
            ASSERT_EQ(run.level->Win_Screen->activeSelf(), e.won);
            ASSERT_EQ(run.level->Lose_Screen->activeSelf(), !e.won);
            ASSERT_FALSE(run.level->StatedTimer);
            const float stopped = run.level->time;
            const std::string shown = run.level->TimerText->text;

            Tap(run, k);
            EXPECT_FALSE(pause.PauseMenu->activeSelf());
            // The second tap covers the resume side of the toggle, which could restart the clock
            // even with the menu closed.
            Tap(run, k);
            run.RunGameSeconds(1);
            EXPECT_FALSE(pause.PauseMenu->activeSelf());
            EXPECT_FALSE(run.level->StatedTimer);
            // Exact equality is meant: a stopped clock adds nothing at all, so no tolerance
            // applies.
            EXPECT_EQ(run.level->time, stopped);
            EXPECT_EQ(run.level->TimerText->text, shown);
            EXPECT_TRUE(run.CarBody().isKinematic());
            EXPECT_EQ(run.level->Win_Screen->activeSelf(), e.won);
        }
}

TEST(LevelPause, OpeningOrClosingTheMenuOverAResultPanelLeavesTheClockStopped) {
    for (const Ending& e : kEndings) {
        SCOPED_TRACE(e.what);
        LevelRun run(0);
        run.RunUntilClock();
        e.end(run);
        auto& pause = run.Get<kestrion::PauseManu>();
        const float stopped = run.level->time;
        pause.OpenPauseMenu(0);
        EXPECT_FALSE(pause.PauseMenu->activeSelf());
        // Argument 1 is the closing call, made here with no menu open. Closing normally releases
        // the clock and the car, so it must have no effect over a result.
        pause.OpenPauseMenu(1);
        run.RunGameSeconds(1);
        EXPECT_FALSE(run.level->StatedTimer);
        EXPECT_EQ(run.level->time, stopped);
        EXPECT_TRUE(run.CarBody().isKinematic());
    }
}

TEST(LevelPause, AfterAContinueThePauseKeyPausesAgain) {
    LevelRun run(0);
    run.RunUntilClock();
    run.RunGameSeconds(run.level->LimitSeconds(3) - run.level->time + 1);
    ASSERT_TRUE(run.level->Lose_Screen->activeSelf());
    run.level->LosToContnue_Level(1);
    // The continue takes effect over game time, so the panel and clock are checked only after 1.2
    // seconds.
    run.RunGameSeconds(1.2);
    ASSERT_FALSE(run.level->Lose_Screen->activeSelf());
    ASSERT_TRUE(run.level->StatedTimer);
    auto& pause = run.Get<kestrion::PauseManu>();
    Tap(run, kKeys[0]);
    EXPECT_TRUE(pause.PauseMenu->activeSelf());
    EXPECT_FALSE(run.level->StatedTimer);
    Tap(run, kKeys[0]);
    EXPECT_FALSE(pause.PauseMenu->activeSelf());
    EXPECT_TRUE(run.level->StatedTimer);
}

TEST(LevelPause, InTheCountdownTheClockWaitsForTheResume) {
    LevelRun run(0);
    ASSERT_TRUE(run.level->IsLevelStart);
    auto& pause = run.Get<kestrion::PauseManu>();
    Tap(run, kKeys[0]);
    ASSERT_TRUE(pause.PauseMenu->activeSelf()) << "the countdown can be paused";
    run.RunGameSeconds(4); // the start animation ends under the menu
    // The countdown flag has cleared while the clock still stands at zero: the end of the
    // animation alone does not start it while the menu is open.
    EXPECT_FALSE(run.level->IsLevelStart);
    EXPECT_FALSE(run.level->StatedTimer);
    EXPECT_EQ(run.level->time, 0.f);
    EXPECT_TRUE(run.CarBody().isKinematic());

    Tap(run, kKeys[0]);
    EXPECT_FALSE(pause.PauseMenu->activeSelf());
    EXPECT_TRUE(run.level->StatedTimer);
    EXPECT_FALSE(run.CarBody().isKinematic());
    run.RunGameSeconds(1);
    // A value near 1 shows that the four seconds spent under the menu were not added. The
    // tolerance absorbs whole-frame steps.
    EXPECT_NEAR(run.level->time, 1, 0.05);
}

} // namespace

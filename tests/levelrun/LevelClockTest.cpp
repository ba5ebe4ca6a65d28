// The level clock: its format, the loss the moment it passes the last limit, and a continue
// that gives back 15 seconds and frees the car a second later.
#include "LevelRunFixture.h"

#include "platform/ads/AdOutcomes.h"

#include <gtest/gtest.h>

using kestrion::FormatLevelClock;
using levelrun_test::LevelRun;

namespace {

// The continue button asks for the continue video; the network answers with one watched to
// its end over the next frames, and its reward continues.
bool PressContinue(LevelRun& run) {
    auto& outcomes = run->Service<ads::AdOutcomes>();
    outcomes.Push({ads::AdOutcome::Kind::Fill, {}});
    outcomes.Push({ads::AdOutcome::Kind::Reward, {}});
    bool pressed = run.Press("/MapCanvas/LoseScreen/Panel/ContinueButton");
    run.Frames(2);
    return pressed;
}

TEST(LevelRunClockFormat, MinutesSecondsAndHundredths) {
    struct Case {
        float seconds;
        const char* shown;
    };
    for (Case c : {Case{0, "00:00:00"}, Case{75.456f, "01:15:45"}, Case{9.99f, "00:09:99"},
                   Case{60, "01:00:00"}, Case{3599.5f, "59:59:50"}, Case{6000.25f, "100:00:25"}})
        EXPECT_EQ(FormatLevelClock(c.seconds), c.shown) << c.seconds;
}

TEST(LevelRunClock, PassingTheLastLimitLosesAndAContinueGivesBackFifteenSeconds) {
    LevelRun run(0);
    auto& level = *run.level;
    const float t3 = static_cast<float>(level.LimitSeconds(3));
    run.RunUntilClock();
    level.time = t3 - 0.05f;
    for (int i = 0; i < 30 && level.StatedTimer; ++i)
        run.Frames(1);
    const float lostAt = level.time;
    EXPECT_GT(lostAt, t3);
    EXPECT_LT(lostAt, t3 + 0.05f);
    EXPECT_FALSE(level.StatedTimer);
    EXPECT_TRUE(run.CarBody().isKinematic());
    EXPECT_TRUE(level.Lose_Screen->activeSelf());
    EXPECT_FALSE(level.Win_Screen->activeSelf());
    EXPECT_TRUE(level.ContnueLevelbtn->activeSelf());
    EXPECT_TRUE(level.Lose_Screen_Anim->GetBool("IsLose"));
    EXPECT_EQ(level.Lose_Time_Txt->text, level.TimerText->text);
    EXPECT_TRUE(level.LevelFaildSound->isPlaying());
    EXPECT_FALSE(level.LevelFaildSound->mute);
    EXPECT_TRUE(level.Start_Go_Sound->mute);
    const auto& log = run->log().lines();
    EXPECT_NE(std::find(log.begin(), log.end(), "GameOver!!!!"), log.end());

    // The panel's continue button (the video's reward, once adverts are in).
    ASSERT_TRUE(PressContinue(run));
    EXPECT_FALSE(level.Lose_Screen_Anim->GetBool("IsLose"));
    run.RunGameSeconds(0.95);
    EXPECT_TRUE(level.Lose_Screen->activeSelf());
    EXPECT_TRUE(run.CarBody().isKinematic());
    EXPECT_FALSE(level.StatedTimer);
    run.RunGameSeconds(0.1);
    EXPECT_FALSE(level.Lose_Screen->activeSelf());
    EXPECT_FALSE(run.CarBody().isKinematic());
    EXPECT_TRUE(level.StatedTimer);
    EXPECT_NEAR(level.time, lostAt - 15, 0.1f);       // and the clock has run on since
    EXPECT_TRUE(level.ContnueLevelbtn->activeSelf()); // no limit on continues
}

// Loses by time from just under the last limit; returns the clock at the loss.
float LoseByTime(LevelRun& run) {
    auto& level = *run.level;
    level.time = static_cast<float>(level.LimitSeconds(3)) - 0.05f;
    for (int i = 0; i < 30 && level.StatedTimer; ++i)
        run.Frames(1);
    return level.time;
}

TEST(LevelRunClock, EachLossByTimeAllowsOneContinue) {
    LevelRun run(3);
    auto& level = *run.level;
    run.RunUntilClock();

    // No loss yet: a continue (as the video's reward might call it) changes nothing.
    float before = level.time;
    level.LosToContnue_Level(1);
    run.RunGameSeconds(1.2);
    EXPECT_NEAR(level.time, before + 1.2f, 0.05f);

    const float lostAt = LoseByTime(run);
    ASSERT_FALSE(level.StatedTimer);
    ASSERT_TRUE(PressContinue(run));
    run.RunGameSeconds(0.5);
    PressContinue(run); // again while the first continue still waits
    level.LosToContnue_Level(1);
    run.RunGameSeconds(1.5);
    EXPECT_TRUE(level.StatedTimer);
    // 15 s back once, not 30 or 45; the clock has run for the last 1 s of the 2 s since.
    EXPECT_NEAR(level.time, lostAt - 15 + 1, 0.1f);

    // A later loss has its own continue.
    const float lostAgain = LoseByTime(run);
    ASSERT_FALSE(level.StatedTimer);
    ASSERT_TRUE(PressContinue(run));
    run.RunGameSeconds(1.05);
    EXPECT_TRUE(level.StatedTimer);
    EXPECT_NEAR(level.time, lostAgain - 15, 0.1f);
}

TEST(LevelRunClock, PausingTheClockByItsFlagKeepsItWhereItStood) {
    LevelRun run(12);
    auto& level = *run.level;
    run.RunUntilClock();
    run.RunGameSeconds(2);
    level.StatedTimer = false;
    float stood = level.time;
    run.RunGameSeconds(3);
    EXPECT_EQ(level.time, stood);
    level.StatedTimer = true;
    run.RunGameSeconds(1);
    EXPECT_NEAR(level.time, stood + 1, 0.02f);
    EXPECT_EQ(level.TimerText->text, FormatLevelClock(level.time));
}

} // namespace

// Judging a finish: stars by the limits (inclusive), the reward tiers and their integer
// payments, a missed checkpoint that keeps the coins but loses, and a best time that only falls.
#include "LevelRunFixture.h"

#include <gtest/gtest.h>

using namespace kestrion;
using levelrun_test::LevelRun;

namespace {

constexpr int kLevel = 4;
// With a reward of 200 every payment below is a whole number: three, two and one stars pay 200,
// 140 and 100 the first time, and a fifth of that (40, 28, 20) once the tier is marked.
constexpr int kT1 = 60, kT2 = 80, kT3 = 100, kReward = 200;

// The level's copies of its limits and reward, as the level map would have written them.
void SetTable(prefs::PrefStore& p, int id) {
    p.SetInt(keys::Time_1nd(id), kT1);
    p.SetInt(keys::Time_2nd(id), kT2);
    p.SetInt(keys::Time_3nd(id), kT3);
    p.SetInt(keys::LevelRiward(id), kReward);
}

struct Finishing : LevelRun {
    Finishing() : LevelRun(kLevel) {
        // The base constructor has already gone through the menu and started the level, so these
        // values are written last and that start cannot replace them.
        SetTable((*this)->prefs(), kLevel);
        RunUntilClock();
    }
    int Coins() { return Pref(keys::Coin); }
    int Stars() { return Pref(keys::LevelStar(kLevel)); }
    // Counts the stars on the panel by their exact lit colour, independently of Stars(), which
    // reads the stored profile.
    int LitStars() {
        int lit = 0;
        for (auto& star : level->Stars)
            lit += star->color == level->StarColor[1];
        return lit;
    }
};

TEST(LevelRunFinish, ExactlyTheFirstLimitIsThreeStarsAHundredthMoreIsTwo) {
    // The float casts give every pair the type pair<float, int>; with mixed types the braced list
    // would have no single element type to loop over.
    for (auto [time, stars] : {std::pair{float(kT1), 3}, std::pair{kT1 + 0.01f, 2},
                               std::pair{float(kT2), 2}, std::pair{float(kT3), 1}}) {
        SCOPED_TRACE(time);
        // Each time gets its own run, since stored stars and reward marks would carry over from
        // one finish to the next.
        Finishing run;
        run.PassAllCheckpoints();
        run.FinishAt(time);
        EXPECT_EQ(run.Stars(), stars);
        EXPECT_EQ(run.LitStars(), stars);
        EXPECT_TRUE(run.level->Win_Screen->activeSelf());
    }
}

TEST(LevelRunFinish, PaymentsByTierFirstTimeAndOnceMarked) {
    struct Case {
        const char* what;
        std::vector<float> earlier; // finishes before the one that is judged
        float time;
        int payment;
    };
    // A finish marks its own tier and those below it. After 50 s all three are marked, so 70 s
    // pays 28; after 90 s only the one-star tier is, so 70 s still pays the full 140.
    const Case cases[] = {
        {"first three-star finish", {}, 50, 200}, {"three stars again", {50}, 55, 40},
        {"first two-star finish", {}, 70, 140},   {"two stars after three", {50}, 70, 28},
        {"first one-star finish", {}, 90, 100},   {"one star after three", {50}, 90, 20},
        {"one star after two", {70}, 90, 20},     {"two stars after one", {90}, 70, 140},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Finishing run;
        run.PassAllCheckpoints();
        for (float t : c.earlier)
            run.FinishAt(t);
        // Read after the earlier finishes, so the difference is the judged payment alone: for 70 s
        // then 90 s the coins go from 140 to 160, a payment of 20.
        int before = run.Coins();
        run.FinishAt(c.time);
        EXPECT_EQ(run.Coins() - before, c.payment);
        EXPECT_EQ(run.level->LevelRiwardTemp, c.payment);
        EXPECT_EQ(run.level->Win_Riwarded_Txt->text, "+" + std::to_string(c.payment));
    }
}

TEST(LevelRunFinish, AThreeStarFinishMarksEveryTierAndASlowerOneLowersTheStars) {
    Finishing run;
    run.PassAllCheckpoints();
    run.FinishAt(45);
    for (int tier = 1; tier <= 3; ++tier)
        EXPECT_EQ(run.Pref(keys::IsLevelRiward(tier, kLevel)), 3) << tier;
    EXPECT_EQ(run.Pref(keys::Completelevel(kLevel)), 1);
    // 1 is the value the fixture itself stores to open a level, so the next level is now unlocked.
    EXPECT_EQ(run.Pref(keys::Locklevel(kLevel + 1)), 1);
    // 95 s lies between the limits of 80 and 100, one star. It replaces the stored three: the
    // stars follow the latest finish, unlike the best time.
    run.FinishAt(95);
    EXPECT_EQ(run.Stars(), 1);
}

TEST(LevelRunFinish, AMissedCheckpointLosesButKeepsTheCoins) {
    Finishing run;
    // Gate 1 is left out. The 50 s finish is within the first limit, so the full reward, three
    // stars and the best time are stored although the level is lost.
    run.Enter(run.Checkpoint(0));
    run.Enter(run.Checkpoint(2));
    run.FinishAt(50);
    auto& level = *run.level;
    EXPECT_FALSE(level.IsLevelWin);
    EXPECT_TRUE(level.Lose_Screen->activeSelf());
    EXPECT_FALSE(level.Win_Screen->activeSelf());
    // No continue is offered here, unlike after a loss by time.
    EXPECT_FALSE(level.ContnueLevelbtn->activeSelf());
    EXPECT_TRUE(level.Lose_Screen_Anim->GetBool("IsLose"));
    EXPECT_EQ(run.Coins(), kReward);
    EXPECT_EQ(run.Stars(), 3);
    EXPECT_EQ(run.Pref(keys::BestTime(kLevel)), 50);
    // HasKey checks that nothing was written at all; a stored 0 would also fail.
    EXPECT_FALSE(run->prefs().HasKey(keys::Completelevel(kLevel)));
    EXPECT_FALSE(run->prefs().HasKey(keys::Locklevel(kLevel + 1)));
    EXPECT_TRUE(run.CarBody().isKinematic());
    EXPECT_FALSE(level.StatedTimer);
}

TEST(LevelRunFinish, OverTheLastLimitPaysNothingButStillSetsABestTime) {
    Finishing run;
    run.PassAllCheckpoints();
    // FinishAt sets the clock and enters the finish without running a frame in between, so it is
    // the finish that judges the 130 s against the limit of 100.
    run.FinishAt(130);
    EXPECT_TRUE(run.level->Lose_Screen->activeSelf());
    EXPECT_EQ(run.Coins(), 0);
    EXPECT_FALSE(run->prefs().HasKey(keys::LevelStar(kLevel)));
    EXPECT_EQ(run.Pref(keys::BestTime(kLevel)), 130);
}

TEST(LevelRunFinish, TheBestTimeOnlyFalls) {
    Finishing run;
    run.PassAllCheckpoints();
    // Best times are stored in whole seconds with the fraction cut off: 70.8 gives 70, 75 leaves
    // it, 64.3 lowers it to 64 and 64.9 also counts as 64. One run serves all four, because each
    // result depends on the one before.
    for (auto [time, best] :
         {std::pair{70.8f, 70}, std::pair{75.f, 70}, std::pair{64.3f, 64}, std::pair{64.9f, 64}}) {
        run.FinishAt(time);
        EXPECT_EQ(run.Pref(keys::BestTime(kLevel)), best) << time;
    }
}

TEST(LevelRunFinish, BothPanelsShowTheLastClockAndTheProfile) {
    Finishing run;
    run->prefs().SetString(keys::UserName, "Sara");
    run->prefs().SetInt(keys::ProfileAlignment, 2);
    run->prefs().SetInt(keys::ProfImadeId, 1);
    run.RunGameSeconds(1.5);
    run.PassAllCheckpoints();
    // Taken before the finish. FinishAt then gets the clock's own value, so the panels must show
    // the same text as the running timer.
    std::string shown = run.level->TimerText->text;
    run.FinishAt(run.level->time);
    auto& level = *run.level;
    EXPECT_EQ(level.Win_Time_Txt->text, shown);
    EXPECT_EQ(level.Lose_Time_Txt->text, shown);
    EXPECT_EQ(level.WinUserName->text, "Sara");
    EXPECT_EQ(level.LoseUserName->alignment, engine::TextAnchor::MiddleRight);
    // About 1.5 s is a first three-star finish, and the profile began without coins, so the total
    // equals the full reward.
    EXPECT_EQ(level.WinCoinValue->text, std::to_string(kReward));
    EXPECT_EQ(level.WinProfileImage->sprite, level.ProfileImages[1]);
    EXPECT_TRUE(level.Win_Screen_Anim->GetBool("IsWin"));
}

} // namespace

// Judging a finish: best time, stars and the reward tier are settled and paid first, then the
// checkpoints decide between the win panel (level completed, next one open) and the lose panel.
#include "flow/GamePlayMAnager.h"

#include "foundation/ProfileKeys.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/prefs/PrefStore.h"

namespace kestrion {

namespace {

// One row of the reward table: the slowest time it pays for and what it pays.
struct RewardTier {
    int tier;  // 1..3
    int stars; // 3..1
    const char* logLine;
    // Payment = R * numerator / divisor, the first time and once the tier is marked paid.
    int firstNumerator, firstDivisor, repeatNumerator, repeatDivisor;
};

constexpr RewardTier kTiers[3] = {
    {1, 3, "<***>", 100, 100, 20, 100},
    {2, 2, "<**>", 70, 100, 70, 500},
    {3, 1, "<*>", 50, 100, 50, 500},
};

} // namespace

void GamePlayMAnager::Finished_Level() {
    StatedTimer = false;
    SetCarFrozen(true);
    CheckTime();
    std::string shown = TimerText ? TimerText->text : std::string();
    if (Win_Time_Txt) Win_Time_Txt->text = shown;
    if (Lose_Time_Txt) Lose_Time_Txt->text = shown;
    if (Win_Riwarded_Txt) Win_Riwarded_Txt->text = "+" + std::to_string(LevelRiwardTemp);
    ProfileSet();
    if (IsLevelWin) CheckPointIsCompleted();
    ShowResult(IsLevelWin);
}

void GamePlayMAnager::ShowResult(bool won) {
    if (Win_Screen) Win_Screen->SetActive(won);
    if (Lose_Screen) Lose_Screen->SetActive(!won);
    SetAudioMute(true);
    const engine::Ref<engine::AudioSource>& sting = won ? LevelWinSound : LevelFaildSound;
    if (sting) {
        sting->mute = false;
        sting->Play();
    }
    if (won) {
        if (Win_Screen_Anim) Win_Screen_Anim->SetBool("IsWin", true);
        prefs::PrefStore& store = engine().prefs();
        store.SetInt(keys::Completelevel(levelID), 1);
        store.SetInt(keys::Locklevel(levelID + 1), 1);
    } else if (Lose_Screen_Anim) {
        Lose_Screen_Anim->SetBool("IsLose", true);
    }
}

void GamePlayMAnager::CheckTime() {
    prefs::PrefStore& store = engine().prefs();
    int best = store.GetInt(keys::BestTime(levelID));
    if (time < static_cast<float>(best) || best == 0)
        store.SetInt(keys::BestTime(levelID), static_cast<int>(time));

    auto colourStars = [&](int lit) {
        for (int i = 0; i < static_cast<int>(Stars.size()); ++i)
            if (Stars[i] && StarColor.size() >= 2) Stars[i]->color = StarColor[i < lit ? 1 : 0];
    };
    colourStars(0);

    const int R = FullReward();
    for (const RewardTier& row : kTiers) {
        if (time > static_cast<float>(LimitSeconds(row.tier))) continue;
        engine().log().Info(row.logLine);
        store.SetInt(keys::LevelStar(levelID), row.stars);
        colourStars(row.stars);
        bool paidBefore = store.GetInt(keys::IsLevelRiward(row.tier, levelID)) == 3;
        // Integer arithmetic, multiplying first.
        int payment = paidBefore ? R * row.repeatNumerator / row.repeatDivisor
                                 : R * row.firstNumerator / row.firstDivisor;
        store.SetInt(keys::Coin, store.GetInt(keys::Coin) + payment);
        LevelRiwardTemp = payment;
        // A faster tier marks the slower ones paid too.
        for (int tier = row.tier; tier <= 3; ++tier)
            store.SetInt(keys::IsLevelRiward(tier, levelID), 3);
        IsLevelWin = true;
        return;
    }
    engine().log().Info("Game Over");
    IsLevelWin = false;
}

void GamePlayMAnager::CheckPointIsCompleted() {
    prefs::PrefStore& store = engine().prefs();
    for (int i = 0; i < static_cast<int>(CheckPointImages().size()); ++i) {
        if (store.GetInt(keys::Checkpoint(i)) == 2) {
            IsLevelWin = true;
        } else {
            IsLevelWin = false;
            return;
        }
    }
}

} // namespace kestrion

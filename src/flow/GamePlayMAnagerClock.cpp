// The level clock: it starts when the start animation has played through, shows minutes,
// seconds and hundredths, loses the level past the last limit, and a continue gives back 15 s.
// Each loss by time allows one continue: a second press while the first one's routine runs, or
// a press with no loss to continue from, does nothing.
#include "flow/GamePlayMAnager.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

#include <cmath>
#include <cstdlib>

namespace kestrion {

namespace {

// A whole number with at least two digits, the sign in front: the clock's "00" fields.
std::string TwoDigits(double value) {
    long n = std::lround(value);
    std::string digits = std::to_string(std::labs(n));
    if (digits.size() < 2) digits.insert(0, 1, '0');
    return n < 0 ? "-" + digits : digits;
}

} // namespace

std::string FormatLevelClock(float seconds) {
    double minutes = std::floor(seconds / 60.f);
    double wholeSeconds = std::floor(seconds - minutes * 60);
    double hundredths = static_cast<int>(seconds * 100) % 100;
    return TwoDigits(minutes) + ":" + TwoDigits(wholeSeconds) + ":" + TwoDigits(hundredths);
}

void GamePlayMAnager::LateUpdate() {
    if (IsLevelStart) WatchStartAnimation();
    if (StatedTimer) RunClock();
}

void GamePlayMAnager::WatchStartAnimation() {
    if (!StartLevelAnim) return;
    engine::AnimatorStateInfo state = StartLevelAnim->GetCurrentAnimatorStateInfo(0);
    if (state.normalizedTime > 1 && !StartLevelAnim->IsInTransition(0)) {
        engine().log().Info("Anim Finished");
        StartLevelAnim->gameObject().SetActive(false);
        IsLevelStart = false;
        if (pausedByMenu) return; // the car stays frozen and the clock waits for the resume
        SetCarFrozen(false);
        StatedTimer = true;
    }
}

void GamePlayMAnager::RunClock() {
    time += engine().time().deltaTime;
    if (TimerText) TimerText->text = FormatLevelClock(time);
    if (time > static_cast<float>(LimitSeconds(3))) {
        engine().log().Info("GameOver!!!!");
        LosToContnue_Level(0);
    }
}

bool GamePlayMAnager::ShowsResult() const {
    return (Win_Screen && Win_Screen->activeSelf()) || (Lose_Screen && Lose_Screen->activeSelf());
}

void GamePlayMAnager::LosToContnue_Level(int id) {
    if (id == 0) {
        lostByTime_ = true;
        if (ContnueLevelbtn) ContnueLevelbtn->SetActive(true);
        StatedTimer = false;
        SetCarFrozen(true);
        std::string shown = TimerText ? TimerText->text : std::string();
        if (Win_Time_Txt) Win_Time_Txt->text = shown;
        if (Lose_Time_Txt) Lose_Time_Txt->text = shown;
        ProfileSet();
        if (Win_Screen) Win_Screen->SetActive(false);
        if (Lose_Screen) Lose_Screen->SetActive(true);
        SetAudioMute(true);
        if (LevelFaildSound) {
            LevelFaildSound->mute = false;
            LevelFaildSound->Play();
        }
        if (Lose_Screen_Anim) Lose_Screen_Anim->SetBool("IsLose", true);
    } else if (id == 1) {
        if (!lostByTime_) return;
        lostByTime_ = false;
        SetAudioMute(false);
        if (SettingMenuScript) SettingMenuScript->SoundController();
        if (Lose_Screen) Lose_Screen->SetActive(true);
        if (Lose_Screen_Anim) Lose_Screen_Anim->SetBool("IsLose", false);
        StartCoroutine(ContinueAfterLoss());
    }
}

engine::Routine GamePlayMAnager::ContinueAfterLoss() {
    co_await engine::WaitForSeconds(1);
    if (Lose_Screen) Lose_Screen->SetActive(false);
    StatedTimer = true;
    time -= 15;
    SetCarFrozen(false);
    std::string shown = TimerText ? TimerText->text : std::string();
    if (Win_Time_Txt) Win_Time_Txt->text = shown;
    if (Lose_Time_Txt) Lose_Time_Txt->text = shown;
}

} // namespace kestrion

// The level controller of a map scene: shows the chosen level's layout, puts the selected car on
// its start point, runs the countdown, keeps the checkpoint indicators, resets the car to the
// last checkpoint and sounds the horn (GamePlayMAnager.cpp); runs the clock, loses by time and
// continues (GamePlayMAnagerClock.cpp); judges and pays a finish (GamePlayMAnagerFinish.cpp).
#pragma once

#include "menu/SettingMenu.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Rigidbody;
}

namespace kestrion {

// The clock as the level shows it: minutes, seconds and hundredths, "01:15:45" for 75.456 s.
std::string FormatLevelClock(float seconds);

class GamePlayMAnager : public engine::Component {
    KES_COMPONENT(GamePlayMAnager, engine::Component)

public:
    int levelID = 0;
    int levelIDTemp = 0; // the layout within this scene, 0..17
    int LevelRiwardTemp = 0;
    std::vector<engine::Ref<engine::Transform>> LevelStartPoint;
    std::vector<engine::Ref<engine::Transform>> LevelFinishPoint;
    std::vector<engine::Ref<engine::GameObject>> Levels; // 0..11 off-road, 12..17 rally
    engine::Ref<engine::GameObject> CurrentCar;
    engine::Ref<engine::GameObject> Manager;
    engine::Ref<engine::GameObject> Win_Screen, Lose_Screen;
    engine::Ref<engine::GameObject> ContnueLevelbtn;
    engine::Ref<engine::Animator> Win_Screen_Anim, Lose_Screen_Anim; // "IsWin", "IsLose"
    engine::Ref<engine::Animator> ResetPositionAnim;                 // "ResetPosition"
    engine::Ref<engine::Animator> StartLevelAnim;
    bool IsOffRoad = false;
    bool StatedTimer = false;
    bool IsLevelWin = false;
    bool IsLevelStart = false;
    engine::Ref<engine::Text> TimerText, Lose_Time_Txt, Win_Time_Txt, Win_Riwarded_Txt;
    engine::Ref<engine::Text> WinUserName, LoseUserName, WinCoinValue, LoseCoinValue;
    engine::Ref<engine::Text> StarterNumberText;
    std::vector<engine::Color> StarColor; // [0] unlit, [1] lit
    std::vector<engine::Ref<engine::Image>> Stars;
    float time = 0;
    std::vector<engine::Color> ChackPointColor; // [0] not passed, [1] passed
    engine::Ref<engine::GameObject> lastCheckPoint;
    engine::Ref<engine::GameObject> UIRallyCheckPoint, UIOffRoadCheckPoint;
    std::vector<engine::Ref<engine::Image>> OffRoadCheckPointImage, RallyCheckPointImage;
    std::vector<std::shared_ptr<engine::Sprite>> ProfileImages;
    engine::Ref<engine::Image> WinProfileImage, LoseProfileImage;
    engine::Ref<engine::GameObject> ResetPoistinBtn;
    std::vector<std::shared_ptr<engine::AudioClip>> Horns;
    engine::Ref<engine::AudioSource> CurrentHorn;
    engine::Ref<engine::AudioSource> Start_03_Sound, Start_Go_Sound, LevelWinSound, LevelFaildSound;
    engine::Ref<SettingMenu> SettingMenuScript;
    // The pause menu is open: a start animation that ends under it leaves the clock for the
    // menu's resume to start.
    bool pausedByMenu = false;

    void Start() override;
    void LateUpdate() override;

    void ResetPosition();
    void PlayHorn();
    void SetAudioMute(bool mute);
    void ProfileSet();
    void CheckPointChecker();
    void DestroyObjects();
    void GoToLevelMenu();
    void IsOffRoadChecker();

    void LosToContnue_Level(int id); // 0 lose by time, 1 continue after such a loss (once)
    void Finished_Level();
    void CheckTime();
    void CheckPointIsCompleted();

    // The three limits and the full reward of the running level, from the profile copies.
    int LimitSeconds(int place) const; // place 1, 2 or 3
    int FullReward() const;
    // The win or the lose panel is up: the run has ended or waits on a continue.
    bool ShowsResult() const;

private:
    engine::Routine Countdown();
    engine::Routine ResetEffect();
    engine::Routine ContinueAfterLoss();
    void WatchStartAnimation();
    void RunClock();
    void SetCarFrozen(bool frozen);
    engine::Rigidbody* CarBody() const;
    const std::vector<engine::Ref<engine::Image>>& CheckPointImages() const {
        return IsOffRoad ? OffRoadCheckPointImage : RallyCheckPointImage;
    }
    void ShowResult(bool won);

    // Set by a loss by time and taken by the one continue it allows.
    bool lostByTime_ = false;
};

} // namespace kestrion

// The level map of the menu scene: which of the 36 levels are open or completed, the detail
// panel of the chosen level (stars, the three rewards, limits and best time) and the start that
// copies the level's limits and reward into the profile and loads its map scene with the car.
#pragma once

#include "flow/LoadingLevel.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <memory>
#include <string>
#include <vector>

namespace kestrion {

class LevelManager : public engine::Component {
    KES_COMPONENT(LevelManager, engine::Component)

public:
    engine::Ref<engine::Animator> Anim; // "EnterLevelAnim" opens and closes the detail panel
    engine::Ref<engine::GameObject> Cars;
    std::vector<engine::Ref<engine::GameObject>> GameCars;
    std::vector<engine::Ref<engine::Button>> levels;
    std::vector<engine::Ref<engine::GameObject>> levelsCompleteImage;
    // [0] locked and unlit star, [1] first-map off-road, [2] second-map off-road,
    // [3] first-map rally, [4] second-map rally, [5] lit star.
    std::vector<engine::Color> BtnColor;
    std::vector<std::shared_ptr<engine::Sprite>> Einveronment_Level_Back;
    std::vector<engine::Ref<engine::Image>> Stars;
    std::vector<int> LevelRiward;
    std::vector<int> Time_1nd, Time_2nd, Time_3nd; // whole seconds
    engine::Ref<engine::Image> Einveronment_Back;
    engine::Ref<engine::Text> LevelTiltle, LevelIndex;
    engine::Ref<engine::Text> Riward01_txt, Riward02_txt, Riward03_txt;
    engine::Ref<engine::Text> Time_1nd_txt, Time_2nd_txt, Time_3nd_txt, bestTIme_txt;
    int LevelID = 0;
    engine::Ref<LoadingLevel> LvlLoading;

    void Start() override;
    void LevelLockManager();
    void LevelIDChecker(int ID);
    void SelectLevelMenu(int num);
    void LoadLevel();
    void LevelStarManager(int lvlID);
    void LevelsRiward(int lvlID);
    void LevelBestTime(int lvlID);

private:
    void ShowGroup(int lvlID);
};

// "{0:0}:{1:00}" and "{0:00}:{1:00}" of seconds / 60 and seconds % 60.
std::string FormatLimit(int seconds);
std::string FormatBestTime(int seconds);

} // namespace kestrion

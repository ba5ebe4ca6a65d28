// Registration of the scene plans.
#include "scenes/GameScenes.h"

#include "platform/engine/Engine.h"
#include "scenes/MapScene.h"
#include "scenes/MenuScene.h"
#include "scenes/SplashScene.h"
#include "scenes/freeroam/FreeRoamScene.h"

namespace scenes {

// Map plans must stay at 2 plus their map number, because ChosenLayout in MapScene.cpp compares a
// level's mapScene with 2 + map. Each lambda call makes a new plan with its own build state.
void RegisterGameScenes(engine::Engine& engine) {
    engine::SceneManager& manager = engine.scenes();
    manager.Register(0, "Splash", [] { return SplashScenePlan(); });
    manager.Register(1, "Menu", [] { return MenuScenePlan(); });
    manager.Register(2, "FirstMap", [] { return MapScenePlan(0); });
    manager.Register(3, "SecondMap", [] { return MapScenePlan(1); });
    manager.Register(4, "FreeRoam", [] { return FreeRoamScenePlan(); });
}

} // namespace scenes

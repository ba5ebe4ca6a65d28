// From the menu into a level with the bot at the wheel.
#include "app/LevelDrive.h"

#include "flow/LevelGroups.h"
#include "flow/LevelManager.h"
#include "foundation/ProfileKeys.h"
#include "platform/prefs/PrefStore.h"
#include "platform/ui/Button.h"

namespace app {

namespace {

// Takes the game from any scene into a running level with the bot driving, by pressing the menu's
// own buttons. StartDrivenLevel makes sure of the menu scene, opens and chooses the level, presses
// start and waits for the map scene, with RunUntilScene running the frames in between. Each step
// needs the one before it, so the first that fails ends the attempt through Failed. FindComponent
// stops at the first object that has the wanted component and gives null when there is none.
template <class T> T* FindComponent(engine::Engine& engine) {
    T* found = nullptr;
    engine.world().ForEachObject(
        [&](engine::GameObject& go) {
            found = go.GetComponent<T>();
            return found == nullptr;
        },
        false);
    return found;
}

// A missing object, an object without a button and a refused press all come back as false.
bool Press(engine::Engine& engine, const char* path) {
    engine::GameObject* go = engine.Find(path);
    auto* button = go ? go->GetComponent<engine::Button>() : nullptr;
    return button && button->Press();
}

// Gives back a fresh result with every member null, so a half-filled one never reaches the caller.
DrivenLevel Failed(std::string& error, const std::string& why) {
    error = why;
    return {};
}

} // namespace

bool RunUntilScene(engine::Engine& engine, int buildIndex, const std::function<void()>& frame,
                   int maxFrames) {
    // The scene is tested before each frame, so if it is already active only the extra frame below
    // runs. The default 1200 frames are 20 s at 60 frames a second.
    for (int i = 0; engine.scenes().GetActiveScene().buildIndex != buildIndex; ++i) {
        if (i >= maxFrames) return false;
        frame();
    }
    frame(); // the new scene's Start
    return true;
}

DrivenLevel StartDrivenLevel(engine::Engine& engine, int levelId,
                             const std::function<void()>& frame, std::string& error) {
    auto group = kestrion::GroupOf(levelId);
    if (!group) return Failed(error, "no level " + std::to_string(levelId));
    if (engine.scenes().GetActiveScene().buildIndex != 1) {
        engine.scenes().LoadSceneNow(1);
        if (!RunUntilScene(engine, 1, frame)) return Failed(error, "the menu did not load");
    }
    auto* levels = FindComponent<kestrion::LevelManager>(engine);
    if (!levels || levelId >= static_cast<int>(levels->levels.size()) || !levels->levels[levelId])
        return Failed(error, "the menu has no level map");
    // A locked level is opened in the profile itself, and stays open there after the run; the
    // level map is then refreshed so that the button accepts the press.
    if (!levels->levels[levelId]->CanPress()) {
        engine.prefs().SetInt(kestrion::keys::Locklevel(levelId), 1);
        levels->LevelLockManager();
    }
    if (!levels->levels[levelId]->Press())
        return Failed(error, "level " + std::to_string(levelId) + " cannot be chosen");
    if (!Press(engine, "/MenuCanvas/LevelMap/LevelDetail/StartButton"))
        return Failed(error, "no start button");
    if (!RunUntilScene(engine, group->mapScene, frame))
        return Failed(error, "the map scene did not load");

    DrivenLevel driven;
    driven.level = FindComponent<kestrion::GamePlayMAnager>(engine);
    if (!driven.level || !driven.level->CurrentCar) return Failed(error, "no level or no car");
    kestrion::GamePlayMAnager& level = *driven.level;
    // The layout is picked by the level's own index, not by levelId, so it needs its own range
    // check.
    if (level.levelIDTemp < 0 || level.levelIDTemp >= static_cast<int>(level.Levels.size()))
        return Failed(error, "the level has no layout");
    driven.route = level.Levels[level.levelIDTemp]->GetComponent<scenes::TrackRoute>();
    if (!driven.route) return Failed(error, "the layout has no route");
    // The bot is added only after the checks that can fail, so a failed start leaves the car
    // without one.
    driven.bot = &level.CurrentCar->AddComponent<vehicle::DrivingBot>();
    driven.bot->waypoints = driven.route->waypoints;
    // A missing controller is not a failure: the caller must test car before using it.
    driven.car = level.CurrentCar->GetComponent<vehicle::CarController>();
    return driven;
}

} // namespace app

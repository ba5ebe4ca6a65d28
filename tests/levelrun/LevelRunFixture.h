// A level started the way a player starts it: the menu's level map, the level's start button,
// the map scene with the car carried over. Helpers reach the layout's triggers and press the
// level's buttons.
#pragma once

#include "flow/GamePlayMAnager.h"
#include "flow/GameSceneFixture.h"
#include "flow/LevelManager.h"
#include "foundation/ProfileKeys.h"
#include "platform/engine/GameObject.h"
#include "platform/headless/ScriptedContacts.h"
#include "platform/physics/Rigidbody.h"
#include "platform/prefs/PrefStore.h"
#include "platform/ui/Button.h"

#include <functional>
#include <stdexcept>
#include <string>

namespace levelrun_test {

class LevelRun : public testing_support::GameSceneEngine {
public:
    explicit LevelRun(int id, const std::function<void(prefs::PrefStore&)>& profile = {}) {
        if (profile) profile((*this)->prefs());
        StartFromMenu(id);
    }

    // From the menu scene (built anew) through the level map into the level.
    void StartFromMenu(int id) {
        (*this)->prefs().SetInt(kestrion::keys::Locklevel(id), 1);
        if ((*this)->scenes().GetActiveScene().buildIndex != 1)
            Open(1);
        else
            Get<kestrion::LevelManager>().LevelLockManager(); // the menu ran before the unlock
        if (!Get<kestrion::LevelManager>().levels[id]->Press())
            throw std::runtime_error("the level button did not take the press");
        Press("/MenuCanvas/LevelMap/LevelDetail/StartButton");
        if (!RunUntilScene(id > 17 ? 3 : 2)) throw std::runtime_error("no map scene");
        Frames(1);
        level = &Get<kestrion::GamePlayMAnager>();
    }

    engine::GameObject& Object(const std::string& path) {
        engine::GameObject* go = (*this)->Find(path);
        if (!go) throw std::runtime_error("no object " + path);
        return *go;
    }
    bool Press(const std::string& path) {
        auto* button = Object(path).GetComponent<engine::Button>();
        return button && button->Press();
    }
    engine::GameObject& Layout() { return *level->Levels[level->levelIDTemp]; }
    engine::GameObject& Checkpoint(int i) {
        return Layout().transform().Find("Checkpoint" + std::to_string(i))->gameObject();
    }
    engine::GameObject& Finish() {
        return level->LevelFinishPoint[level->levelIDTemp]->gameObject();
    }
    // The car's collider entering a trigger; empty on success.
    std::string Enter(engine::GameObject& trigger) {
        return headless::EnterTrigger(**this, trigger);
    }
    engine::Rigidbody& CarBody() { return *level->CurrentCar->GetComponent<engine::Rigidbody>(); }
    int Pref(const std::string& key) { return (*this)->prefs().GetInt(key); }

    // Frames until the start animation has played and the clock runs.
    void RunUntilClock() {
        for (int i = 0; i < 600 && !level->StatedTimer; ++i)
            Frames(1);
        if (!level->StatedTimer) throw std::runtime_error("the clock never started");
    }
    // Frames until that much game time has passed since the call.
    void RunGameSeconds(double seconds, double frameSeconds = 1.0 / 60) {
        double until = (*this)->time().time + seconds;
        while ((*this)->time().time < until - 1e-9)
            Frames(1, frameSeconds);
    }
    // Every checkpoint of the layout, in order.
    void PassAllCheckpoints() {
        const auto& images =
            level->IsOffRoad ? level->OffRoadCheckPointImage : level->RallyCheckPointImage;
        for (size_t i = 0; i < images.size(); ++i)
            Enter(Checkpoint(static_cast<int>(i)));
    }
    // The finish crossed with the clock showing exactly `seconds`.
    void FinishAt(float seconds) {
        level->time = seconds;
        if (std::string error = Enter(Finish()); !error.empty()) throw std::runtime_error(error);
    }

    kestrion::GamePlayMAnager* level = nullptr;
};

} // namespace levelrun_test

// Free roam entered the way a player enters it: the menu's free-roam button, the loading
// screen, the free-roam scene with the selected car carried over.
#pragma once

#include "flow/FreeRoamManager.h"
#include "flow/GameSceneFixture.h"
#include "foundation/ProfileKeys.h"
#include "platform/engine/GameObject.h"
#include "platform/headless/ScriptedContacts.h"
#include "platform/physics/Rigidbody.h"
#include "platform/prefs/PrefStore.h"
#include "platform/ui/Button.h"
#include "platform/vehicle/CarController.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace freeroam_test {

class FreeRoam : public testing_support::GameSceneEngine {
public:
    explicit FreeRoam(const std::function<void(prefs::PrefStore&)>& profile = {}) {
        if (profile) profile((*this)->prefs());
        Enter();
    }

    // From the menu (built anew) into free roam.
    void Enter() {
        Open(1);
        if (!Press("/MenuCanvas/Pages/HomePage/FreeRoamButton"))
            throw std::runtime_error("the free-roam button did not take the press");
        if (!RunUntilScene(4)) throw std::runtime_error("no free-roam scene");
        Frames(1);
        manager = &Get<kestrion::FreeRoamManager>();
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
    std::string EnterTrigger(engine::GameObject& trigger) {
        return headless::EnterTrigger(**this, trigger);
    }
    // Every component of that type in the scene, inactive objects included, in scene order.
    template <class T> std::vector<T*> FindAll() {
        std::vector<T*> all;
        (*this)->world().ForEachObject(
            [&](engine::GameObject& go) {
                if (T* t = go.GetComponent<T>()) all.push_back(t);
                return true;
            },
            true);
        return all;
    }
    vehicle::CarController& Car() {
        return *manager->CurrentCar->GetComponent<vehicle::CarController>();
    }
    prefs::PrefStore& Prefs() { return (*this)->prefs(); }
    float StoredFuel() { return Prefs().GetFloat(kestrion::keys::Fuel_Value(0)); }
    float Gauge() { return manager->Fuel_Fill_Image->fillAmount(); }
    bool EmptyTankShown() {
        return manager->EmptyFuelPanel->activeSelf() && manager->Empty_FuelBtn->activeSelf();
    }
    void RunGameSeconds(double seconds, double frameSeconds = 1.0 / 60) {
        double until = (*this)->time().time + seconds;
        while ((*this)->time().time < until - 1e-9)
            Frames(1, frameSeconds);
    }
    // Frames (at `frameSeconds`) until the running refill has ended; false if it never does.
    bool RunUntilRefilled(double frameSeconds) {
        for (int i = 0; i < 1000 && manager->IsFullFuel; ++i)
            Frames(1, frameSeconds);
        return !manager->IsFullFuel;
    }

    kestrion::FreeRoamManager* manager = nullptr;
};

} // namespace freeroam_test

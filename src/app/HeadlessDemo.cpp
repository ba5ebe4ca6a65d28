// The demo run, step by step as a player would go: splash, level map, level 1, finish, back.
#include "app/HeadlessDemo.h"

#include "flow/GamePlayMAnager.h"
#include "flow/LevelManager.h"
#include "foundation/ProfileKeys.h"
#include "platform/prefs/PrefStore.h"
#include "platform/ui/Button.h"
#include "platform/vehicle/CarController.h"
#include "platform/vehicle/DrivingBot.h"
#include "scenes/tracks/TrackRoute.h"

#include <cstdio>

namespace app {

namespace {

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

bool Press(engine::Engine& engine, const char* path) {
    engine::GameObject* go = engine.Find(path);
    auto* button = go ? go->GetComponent<engine::Button>() : nullptr;
    return button && button->Press();
}

class Demo {
public:
    Demo(engine::Engine& engine, double frameSeconds)
        : engine_(engine), frameSeconds_(frameSeconds) {}

    bool RunUntilScene(int buildIndex, double seconds = 20) {
        double until = engine_.time().unscaledTime + seconds;
        while (engine_.scenes().GetActiveScene().buildIndex != buildIndex) {
            if (engine_.time().unscaledTime > until) return false;
            engine_.Frame(frameSeconds_);
        }
        engine_.Frame(frameSeconds_); // the new scene's Start
        return true;
    }

    int Play() {
        if (!RunUntilScene(1)) return Fail("the menu did not load");
        std::printf("demo: the menu is up with %d coins\n",
                    engine_.prefs().GetInt(kestrion::keys::Coin));
        auto* levels = FindComponent<kestrion::LevelManager>(engine_);
        if (!levels || levels->levels.empty() || !levels->levels[0]->Press())
            return Fail("level 1 cannot be chosen");
        if (!Press(engine_, "/MenuCanvas/LevelMap/LevelDetail/StartButton"))
            return Fail("no start button");
        if (!RunUntilScene(2)) return Fail("the first map did not load");

        auto* level = FindComponent<kestrion::GamePlayMAnager>(engine_);
        if (!level || !level->CurrentCar) return Fail("no level controller or car");
        auto* route = level->Levels[level->levelIDTemp]->GetComponent<scenes::TrackRoute>();
        if (!route) return Fail("the layout has no route");
        auto& bot = level->CurrentCar->AddComponent<vehicle::DrivingBot>();
        bot.waypoints = route->waypoints;
        auto* car = level->CurrentCar->GetComponent<vehicle::CarController>();
        std::printf("demo: level 1, %.0f m of %s, limits %d / %d / %d s\n", route->lengthMetres,
                    route->rally ? "rally road" : "dirt track", level->LimitSeconds(1),
                    level->LimitSeconds(2), level->LimitSeconds(3));

        double giveUp = engine_.time().time + level->LimitSeconds(3) + 30, nextReport = 10;
        while (!level->Win_Screen->activeSelf() && !level->Lose_Screen->activeSelf() &&
               engine_.time().time < giveUp) {
            engine_.Frame(frameSeconds_);
            if (level->time >= nextReport) {
                std::printf("demo:   %s  %3.0f km/h\n", level->TimerText->text.c_str(),
                            car ? car->speedKmh() : 0.f);
                nextReport += 10;
            }
        }
        bool won = level->Win_Screen->activeSelf();
        std::printf("demo: %s in %s, %d stars, +%d coins\n", won ? "won" : "lost",
                    level->TimerText->text.c_str(),
                    engine_.prefs().GetInt(kestrion::keys::LevelStar(0)), level->LevelRiwardTemp);
        if (!won) return 1;
        if (!PressAny("LevelMapButton")) return Fail("no way back to the level map");
        if (!RunUntilScene(1)) return Fail("the menu did not come back");
        bool open = engine_.prefs().GetInt(kestrion::keys::Locklevel(1)) == 1;
        std::printf("demo: back on the level map with %d coins; level 2 is %s\n",
                    engine_.prefs().GetInt(kestrion::keys::Coin), open ? "open" : "still locked");
        return open ? 0 : 1;
    }

private:
    int Fail(const char* why) {
        std::printf("demo: stopped: %s\n", why);
        return 1;
    }
    // The leave button of whichever result panel is showing.
    bool PressAny(const std::string& name) {
        engine::Button* found = nullptr;
        engine_.world().ForEachObject(
            [&](engine::GameObject& go) {
                if (go.name == name) found = go.GetComponent<engine::Button>();
                return found == nullptr;
            },
            false);
        return found && found->Press();
    }

    engine::Engine& engine_;
    double frameSeconds_;
};

} // namespace

int RunHeadlessDemo(engine::Engine& engine, const std::function<void()>& boot,
                    double frameSeconds) {
    boot();
    return Demo(engine, frameSeconds).Play();
}

} // namespace app

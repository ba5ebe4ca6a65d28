// The demo run, step by step as a player would go: splash, level map, level 1, finish, back.
#include "app/HeadlessDemo.h"

#include "app/LevelDrive.h"
#include "foundation/ProfileKeys.h"
#include "platform/prefs/PrefStore.h"
#include "platform/ui/Button.h"

#include <cstdio>

namespace app {

namespace {

// Plays one level from menu to menu and turns the outcome into an exit status. Play does
// everything by running frames through frame_: it waits for the menu, lets StartDrivenLevel put
// the bot in the car, runs until a result panel shows, then presses the way back. The level, route
// and car belong to the map scene, so they are read before that press; afterwards only the stored
// preferences are used.
class Demo {
public:
    Demo(engine::Engine& engine, double frameSeconds)
        : engine_(engine), frame_([&engine, frameSeconds] { engine.Frame(frameSeconds); }) {}

    int Play() {
        if (!RunUntilScene(engine_, 1, frame_)) return Fail("the menu did not load");
        std::printf("demo: the menu is up with %d coins\n",
                    engine_.prefs().GetInt(kestrion::keys::Coin));
        std::string error;
        DrivenLevel driven = StartDrivenLevel(engine_, 0, frame_, error);
        // The bot is set only once the level and the route are found, so testing it covers both;
        // the car may still be null.
        if (!driven.bot) return Fail(error.c_str());
        kestrion::GamePlayMAnager* level = driven.level;
        const scenes::TrackRoute* route = driven.route;
        vehicle::CarController* car = driven.car;
        std::printf("demo: level 1, %.0f m of %s, limits %d / %d / %d s\n", route->lengthMetres,
                    route->rally ? "rally road" : "dirt track", level->LimitSeconds(1),
                    level->LimitSeconds(2), level->LimitSeconds(3));

        // The way out if no result panel ever shows: with the engine's time at 12 s and a third
        // limit of 90 s, the run gives up at 132 s.
        double giveUp = engine_.time().time + level->LimitSeconds(3) + 30, nextReport = 10;
        while (!level->Win_Screen->activeSelf() && !level->Lose_Screen->activeSelf() &&
               engine_.time().time < giveUp) {
            frame_();
            // Reports follow the level's own timer, at 10, 20, 30 s and so on, while giving up
            // follows the engine's time.
            if (level->time >= nextReport) {
                std::printf("demo:   %s  %3.0f km/h\n", level->TimerText->text.c_str(),
                            car ? car->speedKmh() : 0.f);
                nextReport += 10;
            }
        }
        // After giving up neither panel is active, so that run is told as lost too.
        bool won = level->Win_Screen->activeSelf();
        std::printf("demo: %s in %s, %d stars, +%d coins\n", won ? "won" : "lost",
                    level->TimerText->text.c_str(),
                    engine_.prefs().GetInt(kestrion::keys::LevelStar(0)), level->LevelRiwardTemp);
        if (!won) return 1;
        if (!PressAny("LevelMapButton")) return Fail("no way back to the level map");
        if (!RunUntilScene(engine_, 1, frame_)) return Fail("the menu did not come back");
        // Level ids count from 0, so id 1 is level 2, and a stored 1 means open. The run succeeds
        // only if the win opened it.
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
                // True keeps the search going, so it ends at the first object of that name that
                // has a button.
                return found == nullptr;
            },
            false);
        return found && found->Press();
    }

    engine::Engine& engine_;
    std::function<void()> frame_;
};

} // namespace

// Boot has to come first: Play starts by waiting for scene 1 and loads no first scene itself.
int RunHeadlessDemo(engine::Engine& engine, const std::function<void()>& boot,
                    double frameSeconds) {
    boot();
    return Demo(engine, frameSeconds).Play();
}

} // namespace app

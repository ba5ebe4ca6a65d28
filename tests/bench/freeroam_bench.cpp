// Free roam run headless: the driving bot round the big loop on the real physics, measured as
// game time per second of real time (the "x real time" counter; the goal is at least 1,000),
// and what building the free-roam scene costs.
#include "flow/FreeRoamManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/vehicle/CarController.h"
#include "platform/vehicle/DrivingBot.h"
#include "scenes/GameScenes.h"
#include "scenes/tracks/TrackRoute.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

namespace {

std::filesystem::path Assets() {
    return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "assets";
}

template <class T> T* First(engine::Engine& e) {
    T* found = nullptr;
    e.world().ForEachObject(
        [&](engine::GameObject& go) {
            found = go.GetComponent<T>();
            return found == nullptr;
        },
        true);
    return found;
}

void BM_FreeRoamDriving(benchmark::State& state) {
    auto profile = std::filesystem::temp_directory_path() / "kestrion-bench-freeroam";
    std::filesystem::remove_all(profile);
    {
        engine::Engine e({profile, Assets(), 1, true, false});
        scenes::RegisterGameScenes(e);
        // The menu's car container comes along, as when a player enters free roam.
        e.scenes().LoadSceneNow(1);
        e.Frame(1.0 / 60);
        if (engine::GameObject* cars = e.Find("/Cars")) {
            e.DontDestroyOnLoad(*cars);
            cars->SetActive(true);
            for (engine::Transform* car : cars->transform().children())
                car->gameObject().SetActive(car == cars->transform().GetChild(0));
        }
        e.scenes().LoadSceneNow(4);
        e.Frame(1.0 / 60);
        auto* manager = First<kestrion::FreeRoamManager>(e);
        auto* route = First<scenes::TrackRoute>(e);
        if (!manager || !manager->CurrentCar || !route) {
            state.SkipWithError("free roam did not start");
            return;
        }
        auto& bot = manager->CurrentCar->AddComponent<vehicle::DrivingBot>();
        bot.waypoints = route->waypoints;
        bot.loop = true;
        const double frame = 1.0 / 60;
        const int frames = static_cast<int>(state.range(0) / frame);
        double gameSeconds = 0, realSeconds = 0;
        for (auto _ : state) {
            auto begin = std::chrono::steady_clock::now();
            for (int i = 0; i < frames; ++i)
                e.Frame(frame);
            realSeconds +=
                std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
            gameSeconds += frames * frame;
        }
        state.counters["x real time"] = gameSeconds / realSeconds;
    }
    std::filesystem::remove_all(profile);
}
BENCHMARK(BM_FreeRoamDriving)->Arg(60)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

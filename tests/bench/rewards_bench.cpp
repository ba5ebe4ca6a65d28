// The frame loop while the shop page waits on a server that has taken the connection and says
// nothing: the window's frames must go on as usual (the request ends at its own timeout), so
// the slowest frame stays far under 20 ms.
#include "http/SilentListener.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/http/Client.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "rewards/GiftCodeManager.h"
#include "rewards/TimeManager.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

namespace {

void BM_FramesWhileARequestHangs(benchmark::State& state) {
    http_test::SilentListener silent(http_test::SilentListener::Mode::ConnectsButNeverAnswers);
    std::string url = silent.url(); // ends with "/"
    auto assets =
        std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "assets";
    auto profile = std::filesystem::temp_directory_path() / "kestrion-bench-rewards";
    std::filesystem::remove_all(profile);
    double slowestMs = 0;
    {
        // A window's engine: frames never wait for the network.
        engine::Engine e({profile, assets, 1, false, false});
        auto& scene = e.world().activeScene();
        auto& clock = scene.CreateObject("TimeManager").AddComponent<kestrion::TimeManager>();
        clock._url = url + "kestriondata/Gift/InternetTime.php";
        auto& gifts = scene.CreateObject("GiftCode").AddComponent<kestrion::GiftCodeManager>();
        gifts.GetDataURL = url + "kestriondata/Gift/GiftCodes.php";
        gifts.Input = scene.CreateObject("Input").AddComponent<engine::InputField>();
        e.Frame(1.0 / 60);
        for (auto _ : state) {
            if (e.http().requestsInFlight() < 2) gifts.CheckBtn(); // keep a hung request going
            auto start = std::chrono::steady_clock::now();
            e.Frame(1.0 / 60);
            double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                    .count();
            slowestMs = std::max(slowestMs, ms);
        }
        state.counters["requests_in_flight"] = static_cast<double>(e.http().requestsInFlight());
    }
    std::filesystem::remove_all(profile);
    state.counters["slowest_frame_ms"] = slowestMs;
}
BENCHMARK(BM_FramesWhileARequestHangs)->Iterations(600)->Unit(benchmark::kMicrosecond);

} // namespace

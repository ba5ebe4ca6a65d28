// kestrion: the game in a window, or headless for scripts, the demo and benchmarks.
#include "app/CommandLine.h"
#include "app/Game.h"
#include "platform/desktop/BenchFrames.h"
#include "platform/desktop/DesktopBackend.h"
#include "platform/vehicle/DriveBenchmark.h"
#include "scenes/AssetLimits.h"
#include "server/lib/GiftCodeCommands.h"

#include <cstdio>
#include <iostream>

namespace {

int AddGiftCode(const app::Options& options) {
    auto profile = options.profile.value_or(app::Game::DefaultProfileDir());
    std::filesystem::create_directories(profile);
    auto outcome = server::AddGiftCode(app::Game::GiftCodeDatabase(profile),
                                       options.addGiftCode->first, options.addGiftCode->second);
    (outcome.ok ? std::cout : std::cerr) << outcome.message;
    return outcome.ok ? 0 : 1;
}

int BenchFrames(const app::Options& options) {
    app::Game game(options, false);
    desktop::FrameTimes times =
        desktop::BenchFrames(game.engine(), *options.benchFrames, options.benchScene);
    if (!times.ok) {
        std::cerr << "kestrion: " << times.error << "\n";
        return 1;
    }
    std::printf("mean %.2f ms, p99 %.2f ms\n", times.meanMs, times.p99Ms);
    return 0;
}

int BenchDrive(double gameSeconds) {
    vehicle::DriveBenchResult r = vehicle::RunDriveBenchmark(gameSeconds);
    std::printf(
        "%.0f s of driving in %.2f s: %d laps, %d resets; per frame %.1f us physics, %.1f us "
        "the rest\n",
        r.gameSeconds, r.wallSeconds, r.laps, r.resets, r.physicsMicrosPerFrame,
        r.otherMicrosPerFrame);
    std::printf("%.0f x real time\n", r.xRealTime);
    return 0;
}

int Play(const app::Options& options) {
    app::Game game(options, false);
    desktop::DesktopBackend backend(game.engine());
    if (!backend.Open()) {
        std::cerr << "kestrion: " << backend.error() << "\n";
        return 1;
    }
    game.Boot();
    backend.Run();
    return 0;
}

int Run(int argc, char** argv) {
    app::Options options;
    std::string error;
    if (!app::ParseCommandLine(argc, argv, options, error)) {
        std::cerr << "kestrion: " << error << "\n\n" << app::Usage();
        return 2;
    }
    if (options.help) {
        std::cout << app::Usage();
        return 0;
    }
    if (options.version) {
        std::cout << app::VersionLine();
        return 0;
    }
    if (options.addGiftCode) return AddGiftCode(options);
    if (options.benchFrames) return BenchFrames(options);
    if (options.benchDriveSeconds) return BenchDrive(*options.benchDriveSeconds);
    if (!options.headless && desktop::DisplayAvailable()) return Play(options);
    if (!options.headless) std::cout << "No display found: running the headless demo instead.\n";
    app::Game game(options, true);
    return game.RunHeadless(options);
}

} // namespace

int main(int argc, char** argv) {
    try {
        return Run(argc, argv);
    } catch (const scenes::AssetError& e) {
        std::cerr << "kestrion: " << e.what() << "\n";
        return 1;
    }
}

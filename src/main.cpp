// kestrion: the game in a window, or headless for scripts, the demo and benchmarks.
#include "app/CommandLine.h"
#include "app/Game.h"
#include "app/LevelDrive.h"
#include "app/TemporaryProfile.h"
#include "flow/LevelGroups.h"
#include "platform/desktop/BenchFrames.h"
#include "platform/desktop/DesktopBackend.h"
#include "platform/vehicle/DriveBenchmark.h"
#include "scenes/AssetLimits.h"
#include "server/lib/GiftCodeCommands.h"

#include <cstdio>
#include <functional>
#include <iostream>
#include <optional>

namespace {

// Builds no Game, only asks it for the profile directory and the database path. The directory is
// created first, so a code can be added to a profile nobody has played yet.
int AddGiftCode(const app::Options& options) {
    auto profile = options.profile.value_or(app::Game::DefaultProfileDir());
    std::filesystem::create_directories(profile);
    auto outcome = server::AddGiftCode(app::Game::GiftCodeDatabase(profile),
                                       options.addGiftCode->first, options.addGiftCode->second);
    (outcome.ok ? std::cout : std::cerr) << outcome.message;
    return outcome.ok ? 0 : 1;
}

// A map scene is timed while the bot drives one of its levels, from the moment its clock
// runs: the frames a player gets.
// The game boots as at launch, so the level is reached through the splash and the level map.
desktop::FrameTimes BenchDrivenLevel(app::Game& game, const app::Options& options) {
    engine::Engine& engine = game.engine();
    const int scene = options.benchScene;
    // Without a chosen level, scene 2 is timed on level 0 and the other map scene on level 18.
    const int level = options.benchLevel.value_or(scene == 2 ? 0 : 18);
    // The level is checked against the scene before anything boots, so a wrong pair fails at once
    // instead of timing another map.
    if (auto group = kestrion::GroupOf(level); !group || group->mapScene != scene) {
        desktop::FrameTimes wrong;
        wrong.error =
            "level " + std::to_string(level) + " is not on map scene " + std::to_string(scene);
        return wrong;
    }
    // The callback brings the game to the point where timing may begin. It steps the engine
    // through frame and returns an empty string when ready, or the reason why it could not get
    // there.
    return desktop::BenchFrames(
        engine, *options.benchFrames, [&](const std::function<void()>& frame) {
            game.Boot();
            if (!app::RunUntilScene(engine, 1, frame)) return std::string("the menu did not load");
            std::string error;
            app::DrivenLevel driven = app::StartDrivenLevel(engine, level, frame, error);
            if (!driven.bot) return error;
            // Waits at most 900 frames for the level's clock. The flag is read again after the
            // loop, so a clock that starts on the very last frame still counts as started.
            for (int i = 0; i < 900 && !driven.level->StatedTimer; ++i)
                frame();
            return driven.level->StatedTimer ? std::string() : "the level's clock never started";
        });
}

// Takes its own copy of the options because the profile path may be filled in before the game sees
// them.
int BenchFrames(app::Options options) {
    // A scratch profile: the benchmark plays levels, which must not touch the player's own.
    std::optional<app::TemporaryProfile> scratch;
    // A profile named by the user is kept as it is. The scratch one is declared before the game
    // and so destroyed after it, which keeps it in place for as long as the game uses its path.
    if (!options.profile) options.profile = scratch.emplace().path();
    app::Game game(options, false);
    const bool mapScene = options.benchScene == 2 || options.benchScene == 3;
    // A request that makes no sense ends with 2, like a bad command line; a benchmark that fails
    // while running ends with 1.
    if (options.benchLevel && !mapScene) {
        std::cerr << "kestrion: --bench-level needs a map scene (2 or 3)\n";
        return 2;
    }
    // Map scenes need a driven level; the other scenes go by number to the overload that takes no
    // callback.
    desktop::FrameTimes times =
        mapScene ? BenchDrivenLevel(game, options)
                 : desktop::BenchFrames(game.engine(), *options.benchFrames, options.benchScene);
    if (!times.ok) {
        std::cerr << "kestrion: " << times.error << "\n";
        return 1;
    }
    std::printf("mean %.2f ms, p99 %.2f ms\n", times.meanMs, times.p99Ms);
    const desktop::RenderStats& last = times.lastFrame;
    std::printf("worst %.2f ms, %.2f ms of processor time a frame; the last frame drew %zu "
                "triangles in %d draw calls, %d shadow casters\n",
                times.maxMs, times.cpuMsPerFrame, last.triangles, last.drawCalls,
                last.shadowCasters);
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

// The backend works on the game's engine, so the game is declared first and destroyed last. The
// window opens before the boot: if it cannot, the run ends with 1 and the game never starts.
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

// The first mode that matches wins: with both a gift code and a frame benchmark requested, only
// the code is added. Help and version come before anything that touches a profile.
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
    // The display is only asked for when headless was not requested. Falling past this line
    // without that request therefore means there is none, which the next line tells the player.
    if (!options.headless && desktop::DisplayAvailable()) return Play(options);
    if (!options.headless) std::cout << "No display found: running the headless demo instead.\n";
    app::Game game(options, true);
    return game.RunHeadless(options);
}

} // namespace

// A failed asset load becomes a message and exit code 1; other exceptions are not caught here.
int main(int argc, char** argv) {
    try {
        return Run(argc, argv);
    } catch (const scenes::AssetError& e) {
        std::cerr << "kestrion: " << e.what() << "\n";
        return 1;
    }
}

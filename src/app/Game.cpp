// Building the engine for the game and running it headless.
#include "app/Game.h"

#include "app/DataFolder.h"
#include "app/HeadlessDemo.h"
#include "app/ProfileNotice.h"
#include "app/ServerScriptCommands.h"
#include "app/Settings.h"
#include "app/TemporaryProfile.h"
#include "platform/headless/ScriptRunner.h"
#include "scenes/AssetLimits.h"
#include "scenes/GameScenes.h"
#include "server/lib/EmbeddedServer.h"
#include "server/lib/ServerClock.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>

namespace app {

namespace {

// Builds an engine on a chosen profile folder, starts the embedded server when the settings ask
// for it, and runs a script or the demo. The constructor settles the profile first, since the
// settings, the gift code database and the engine all depend on it. StartServer serves both the
// constructor and SetServerRunning; the port and the clock are kept in the Game, so a restarted
// server carries on with both. RunHeadless hands Boot on to the script runner or the demo instead
// of calling it itself.
std::filesystem::path AssetsDir() {
    return FindDataFolder(RunningBinary(), std::getenv("KESTRION_ASSETS"));
}

// The device clock starts at the machine's local wall time.
int64_t LocalWallClockNow() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // Adding the zone's offset makes the count read as local time when it is taken as UTC: 1000 in
    // a zone two hours ahead becomes 1000 + 7200 = 8200.
    return static_cast<int64_t>(now) + local.tm_gmtoff;
}

} // namespace

std::filesystem::path Game::DefaultProfileDir() {
    // An empty variable counts as unset, here and for HOME; with neither, the profile goes under
    // the working directory.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "kestrion";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local/share/kestrion";
    return std::filesystem::current_path() / "kestrion-profile";
}

Game::Game(const Options& options, bool headless) {
    if (options.profile) {
        profileDir_ = *options.profile;
    } else if (headless) {
        // Owned by a member, so the folder is also removed when a later step of this constructor
        // throws.
        temporaryProfile_ = std::make_unique<TemporaryProfile>();
        profileDir_ = temporaryProfile_->path();
    } else {
        profileDir_ = DefaultProfileDir();
    }
    engine::EngineConfig config;
    config.profileDir = profileDir_;
    config.assetsDir = AssetsDir();
    // Before anything is built from them: a number out of range stops the game with its name.
    scenes::CheckAssetFiles(config.assetsDir);
    config.seed = options.seed;
    config.headless = headless;
    engine_ = std::make_unique<engine::Engine>(config);
    engine_->clock().Set(LocalWallClockNow(), 0);
    scenes::RegisterGameScenes(*engine_);

    std::string warning;
    Settings settings = Settings::Load(config.assetsDir, profileDir_, warning);
    if (!warning.empty()) engine_->log().Warning(warning);
    auto& application = engine_->application();
    // A headless run keeps its pictures with its profile, away from the player's own.
    application.screenshotFolder = headless && !settings.screenshotFolderChosen
                                       ? profileDir_ / "Pictures"
                                       : settings.screenshotFolder;
    application.storePageUrl = settings.storePage;
    application.serverBaseUrl = settings.server;
    if (settings.server == "embedded") {
        // Made only for the embedded server, so a null clock tells the other methods that this
        // game has none.
        serverClock_ = std::make_shared<server::ServerClock>();
        std::string error;
        if (StartServer(error)) {
            application.serverBaseUrl = server_->baseUrl();
        } else {
            // The game still runs; the daily reward and gift codes report a network failure.
            engine_->log().Error("The built-in server did not start: " + error);
            application.serverBaseUrl = "http://127.0.0.1:9";
        }
    }
}

bool Game::StartServer(std::string& error) {
    server::ServerOptions options = server::EmbeddedServer::InGameOptions();
    options.port = serverPort_; // the same address after a restart: the scenes hold it
    options.clock = serverClock_;
    try {
        server_ = std::make_unique<server::EmbeddedServer>(GiftCodeDatabase(profileDir_), options);
        // The first start asks for port 0 and keeps the port it got; a start that throws leaves
        // the number as it was.
        serverPort_ = server_->port();
        return true;
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    }
}

bool Game::SetServerRunning(bool running, std::string& error) {
    if (!serverClock_) {
        error = "the game is not running the built-in server";
        return false;
    }
    if (!running) {
        server_.reset();
        return true;
    }
    // A server that is already up is left alone and counts as success.
    return server_ || StartServer(error);
}

Game::~Game() {
    // The engine goes first, so its scenes are gone before the server they talk to.
    engine_.reset();
    server_.reset(); // the profile folder goes last, with temporaryProfile_
}

void Game::Boot() {
    // The scene comes before the notice because Show creates its bar in the active scene.
    if (engine_->scenes().IsRegistered(0)) engine_->scenes().LoadSceneNow(0);
    ProfileNotice::Show(*engine_);
}

int Game::RunHeadless(const Options& options) {
    double frameSeconds = 1.0 / options.fps;
    // Set up before any frame runs; the exception then leaves the frame and unwinds to the catch
    // below.
    EndRunOnSignals(*engine_);
    try {
        if (!options.script) return RunDemo(frameSeconds);
        std::ifstream script(*options.script);
        if (!script) {
            std::cerr << "kestrion: cannot read " << options.script->string() << "\n";
            return 2;
        }
        headless::ScriptRunner runner(*engine_, std::cout, frameSeconds, [this] { Boot(); });
        for (auto& [name, command] : ServerScriptCommands(this))
            runner.AddCommand(name, std::move(command));
        return runner.Run(script);
    } catch (const RunInterrupted& stop) {
        std::cout.flush();
        std::cerr << "kestrion: stopped by signal " << stop.signal << "\n";
        // SIGINT is 2, so the status is 130. Returning normally lets the Game's destructor remove
        // the temporary profile.
        return 128 + stop.signal;
    }
}

int Game::RunDemo(double frameSeconds) {
    return RunHeadlessDemo(
        *engine_, [this] { Boot(); }, frameSeconds);
}

} // namespace app

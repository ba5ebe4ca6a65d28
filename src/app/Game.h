// The game as one program: the engine on the player's profile, the game's scenes and the
// platform services, started the way the phone starts it (scene 0).
#pragma once

#include "app/CommandLine.h"
#include "platform/engine/Engine.h"

#include <filesystem>
#include <memory>
#include <string>

namespace server {
class EmbeddedServer;
class ServerClock;
} // namespace server

namespace app {

class TemporaryProfile;

class Game {
public:
    // Throws scenes::AssetError when an asset file holds a number out of its range.
    Game(const Options& options, bool headless);
    ~Game();

    engine::Engine& engine() { return *engine_; }
    // Scene 0, as the engine opens it at launch.
    void Boot();
    // A script run, or the headless demo: the exit status.
    int RunHeadless(const Options& options);

    // The built-in server's clock, or null when the game uses a deployed server.
    server::ServerClock* serverClock() const { return serverClock_.get(); }
    std::filesystem::path giftCodeDatabase() const { return GiftCodeDatabase(profileDir_); }
    // Stops or restarts the built-in server on its port: while it is down the game's requests
    // fail as they would without a network. False with `error` set when it cannot.
    bool SetServerRunning(bool running, std::string& error);

    static std::filesystem::path DefaultProfileDir();
    // The built-in server's gift code database, beside the profile.
    static std::filesystem::path GiftCodeDatabase(const std::filesystem::path& profileDir) {
        return profileDir / "giftcodes.db";
    }

private:
    int RunDemo(double frameSeconds);
    std::unique_ptr<TemporaryProfile> temporaryProfile_; // first made, last removed
    std::filesystem::path profileDir_;
    bool StartServer(std::string& error);

    std::shared_ptr<server::ServerClock> serverClock_;
    int serverPort_ = 0; // 0 until the first start picks a free port
    std::unique_ptr<server::EmbeddedServer> server_;
    std::unique_ptr<engine::Engine> engine_;
};

} // namespace app

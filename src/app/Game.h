// The game as one program: the engine on the player's profile, the game's scenes and the
// platform services, started the way the phone starts it (scene 0).
#pragma once

#include "app/CommandLine.h"
#include "platform/engine/Engine.h"

#include <filesystem>
#include <memory>

namespace server {
class EmbeddedServer;
}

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

    static std::filesystem::path DefaultProfileDir();
    // The built-in server's gift code database, beside the profile.
    static std::filesystem::path GiftCodeDatabase(const std::filesystem::path& profileDir) {
        return profileDir / "giftcodes.db";
    }

private:
    int RunDemo(double frameSeconds);
    std::unique_ptr<TemporaryProfile> temporaryProfile_; // first made, last removed
    std::filesystem::path profileDir_;
    std::unique_ptr<server::EmbeddedServer> server_;
    std::unique_ptr<engine::Engine> engine_;
};

} // namespace app

// kestrion: the game in a window, or headless for scripts, the demo and benchmarks.
#include "app/CommandLine.h"
#include "app/Game.h"

#include "server/lib/GiftCodeCommands.h"

#include <iostream>

int main(int argc, char** argv) {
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
    if (options.addGiftCode) {
        auto profile = options.profile.value_or(app::Game::DefaultProfileDir());
        std::filesystem::create_directories(profile);
        auto outcome = server::AddGiftCode(app::Game::GiftCodeDatabase(profile),
                                           options.addGiftCode->first, options.addGiftCode->second);
        (outcome.ok ? std::cout : std::cerr) << outcome.message;
        return outcome.ok ? 0 : 1;
    }
    bool headless = options.headless;
    if (!headless) {
        std::cout << "No window backend in this build yet: running the headless demo.\n";
        headless = true;
    }
    app::Game game(options, headless);
    return game.RunHeadless(options);
}

// The player sees, across the top of every screen, that progress cannot be saved and why, for
// as long as that lasts; a note about a damaged profile that was put aside passes.
#include "app/ProfileNotice.h"
#include "app/Game.h"
#include "platform/prefs/PrefStore.h"
#include "platform/ui/Text.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <memory>
#include <optional>

namespace {

struct Shown {
    bool barActive;
    std::string line;
};

Shown ShownAfter(app::Game& game, double seconds) {
    auto& e = game.engine();
    for (double t = 0; t < seconds; t += 1.0 / 60)
        e.Frame(1.0 / 60);
    engine::GameObject *bar = nullptr, *line = nullptr;
    e.world().ForEachObject(
        [&](engine::GameObject& go) {
            if (go.Path() == "/ProfileNotice/Bar") bar = &go;
            if (go.Path() == "/ProfileNotice/Bar/Line") line = &go;
            return true;
        },
        true);
    return {bar && bar->activeInHierarchy(),
            line ? line->GetComponent<engine::Text>()->text : "(no line)"};
}

// The game as the executable starts it, headless, on `profile` (a fresh one when absent).
std::unique_ptr<app::Game> Booted(std::optional<std::filesystem::path> profile) {
    app::Options options;
    options.profile = std::move(profile);
    auto game = std::make_unique<app::Game>(options, true);
    game->Boot();
    return game;
}

TEST(ProfileNotice, StaysWhileProgressCannotBeSavedAndAcrossScenes) {
    testing_support::TempDir dir;
    {
        sqlite3* db = nullptr;
        sqlite3_open((dir.path() / "profile.db").c_str(), &db);
        sqlite3_exec(db, "CREATE TABLE scores(name TEXT)", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
    auto game = Booted(dir.path());
    Shown shown = ShownAfter(*game, 0.1);
    EXPECT_TRUE(shown.barActive);
    EXPECT_EQ(shown.line, game->engine().prefs().notice());
    EXPECT_NE(shown.line.find("Progress cannot be saved: profile.db is not a profile"),
              std::string::npos)
        << shown.line;
    // Still there after the menu scene has loaded, and long after.
    Shown later = ShownAfter(*game, 2 * app::ProfileNotice::kPassingNoticeSeconds);
    EXPECT_EQ(game->engine().scenes().GetActiveScene().buildIndex, 1);
    EXPECT_TRUE(later.barActive);
    EXPECT_EQ(later.line, shown.line);
}

TEST(ProfileNotice, ANoteAboutAProfilePutAsidePasses) {
    testing_support::TempDir dir;
    std::ofstream(dir.path() / "profile.db") << std::string(3000, '#');
    auto game = Booted(dir.path());
    Shown shown = ShownAfter(*game, 0.1);
    EXPECT_TRUE(shown.barActive);
    EXPECT_NE(shown.line.find("The profile was damaged and was put aside as profile.db.corrupt-"),
              std::string::npos)
        << shown.line;
    EXPECT_FALSE(ShownAfter(*game, app::ProfileNotice::kPassingNoticeSeconds).barActive);
}

TEST(ProfileNotice, NothingIsShownForASoundProfile) {
    EXPECT_FALSE(ShownAfter(*Booted(std::nullopt), 0.1).barActive);
}

} // namespace

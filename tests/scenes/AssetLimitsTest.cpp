// Counts and sizes in the asset files: the shipped files pass, and a number out of its range is
// an error naming the file and the field, before anything is built from it; the game then stops
// with that line and exit status 1 instead of running out of memory.
#include "scenes/AssetLimits.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <fstream>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Loads a shipped asset file so that a test can spoil one value and see the check refuse it. The
// tests work at three levels: the whole shipped directory, one parsed file in memory, and the real
// game run on a spoiled copy of the directory. The shipped files are only read; each change goes
// to a parsed copy or a temporary directory.
json Shipped(const std::string& file) {
    std::ifstream in(fs::path(KESTRION_ASSETS) / file);
    return json::parse(in);
}

TEST(AssetLimits, TheShippedFilesPass) {
    EXPECT_NO_THROW(scenes::CheckAssetFiles(KESTRION_ASSETS));
}

TEST(AssetLimits, ANumberOutOfItsRangeNamesTheFileAndTheField) {
    struct Case {
        const char* file;
        // Written as a JSON pointer, while the message uses brackets:
        // /maps/1/layouts/17/lengthMetres is reported as maps[1].layouts[17].lengthMetres.
        const char* pointer; // where the bad value goes
        // Kept as JSON so that a row can hold a fraction, a string or a list where a whole number
        // belongs.
        json value;
        // Matched as a part of the error text, so a row may give just the piece it cares about.
        const char* message;
    };
    // Some values would pass if they were converted before being checked. 4294967585 is 2 to the
    // power 32 plus 289, so cut to 32 bits it becomes 289, inside the range 2 to 2049; 288.5 would
    // likewise be cut to 288.
    const Case cases[] = {
        {"layouts.json", "/maps/0/terrain/samples", 100000,
         "layouts.json: maps[0].terrain.samples is 100000; it must be a whole number from 2 to "
         "2049"},
        {"layouts.json", "/maps/1/terrain/samples", 1, "maps[1].terrain.samples is 1;"},
        {"layouts.json", "/maps/1/terrain/samples", 4294967585LL, "maps[1].terrain.samples"},
        {"layouts.json", "/maps/0/terrain/samples", 288.5, "must be a whole number"},
        {"layouts.json", "/maps/0/terrain/spacing", 0, "maps[0].terrain.spacing is 0;"},
        {"layouts.json", "/maps/1/scenery/count", 100000000, "maps[1].scenery.count is 100000000"},
        {"layouts.json", "/maps/0/scenery/rocks", -1, "maps[0].scenery.rocks is -1"},
        {"layouts.json", "/maps/0/scenery/woods", "many", "maps[0].scenery.woods is \"many\""},
        {"layouts.json", "/maps/0/checkpoints/rally", 7, "maps[0].checkpoints.rally is 7"},
        {"layouts.json", "/maps/1/layouts/17/lengthMetres", 1e12,
         "maps[1].layouts[17].lengthMetres is 1000000000000.0; it must be a number from 50 to "
         "20000"},
        {"layouts.json", "/maps/0/layouts/3/obstacles", 5000000, "maps[0].layouts[3].obstacles"},
        {"layouts.json", "/maps/0/layouts", json::array(),
         "maps[0].layouts is a list of 0 entries; it must be a list of 18 entries"},
        {"layouts.json", "/roads/rally/minSegment", 0, "roads.rally.minSegment is 0"},
        {"cars.json", "/cars/3/massKg", 0, "cars.json: cars[3].massKg is 0"},
        {"cars.json", "/cars/0/SteerAngle", json::array(), "cars[0].SteerAngle is a list of 0"},
        {"cars.json", "/cars/14/suspension/spring", 1e300, "cars[14].suspension.spring"},
        {"levels.json", "/Time_1nd/35", -5, "levels.json: Time_1nd[35] is -5"},
        {"levels.json", "/LevelRiward", json::array({1, 2}), "LevelRiward is a list of 2"},
        {"interface.json", "/loadingPhotos", json(std::vector<int>(1000, 0)),
         "interface.json: loadingPhotos is a list of 1000 entries"},
    };
    for (const Case& c : cases) {
        // Loaded afresh for each row, so the value under test is the only bad one and the error
        // cannot come from an earlier row.
        json data = Shipped(c.file);
        data[json::json_pointer(c.pointer)] = c.value;
        try {
            scenes::CheckAssetLimits(c.file, data);
            // Reached only when nothing was thrown, which means the bad value was accepted.
            ADD_FAILURE() << c.pointer << " passed";
        } catch (const scenes::AssetError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos)
                << c.pointer << ": " << e.what();
        }
    }
}

TEST(AssetLimits, AbsentFieldsAreLeftToTheReadersDefaults) {
    json data = Shipped("layouts.json");
    // The three removals are a single number, a whole section of one map and a top-level section,
    // so absence is tried at each depth.
    data["maps"][0]["terrain"].erase("samples");
    data["maps"][1].erase("scenery");
    data.erase("roads");
    EXPECT_NO_THROW(scenes::CheckAssetLimits("layouts.json", data));
}

// The game itself: the line on standard error and exit status 1, before a scene is built.
TEST(AssetLimits, TheGameStopsWithTheErrorAndStatusOne) {
    testing_support::TempDir assets;
    for (const auto& entry : fs::directory_iterator(KESTRION_ASSETS))
        fs::copy(entry.path(), assets.path() / entry.path().filename(),
                 fs::copy_options::recursive);
    json layouts = Shipped("layouts.json");
    layouts["maps"][0]["scenery"]["count"] = 100000000;
    // The unnamed stream closes at the end of this statement, so the file is complete before the
    // game starts and reads it.
    std::ofstream(assets.path() / "layouts.json") << layouts.dump();
    // The variable is set for this one command, and the quotes keep paths with spaces whole.
    // Standard error joins standard output because popen reads only the latter.
    std::string command = "KESTRION_ASSETS='" + assets.path().string() + "' '" + KESTRION_BINARY +
                          "' --headless 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    char buffer[512];
    // Reads until the game closes its output. Waiting for its exit first could hang if the pipe
    // filled up.
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe))
        output.append(buffer, n);
    int status = pclose(pipe);
    // A game killed by a signal, as when memory runs out, fails here. The exit status below means
    // something only after a normal exit.
    EXPECT_TRUE(WIFEXITED(status)) << output;
    EXPECT_EQ(WEXITSTATUS(status), 1) << output;
    // Compared whole, so any other line on either output fails the test too.
    EXPECT_EQ(output, "kestrion: layouts.json: maps[0].scenery.count is 100000000; it must be a "
                      "whole number from 0 to 20000\n");
}

} // namespace

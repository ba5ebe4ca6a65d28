// The benchmark options as typed: what each spelling sets, and what is refused.
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// Feeds rows of typed arguments through app::ParseCommandLine and compares the result, the error
// text and the benchmark options with what the row expects. Each row gets its own Options and
// error string, so nothing carries over from one row to the next. A separate test checks that the
// usage text names the level option.
struct BenchCase {
    std::vector<std::string> args;
    bool ok;
    std::optional<int> frames;
    int scene;
    // Optional so that level 0, which is accepted, stays distinct from no level given.
    std::optional<int> level;
};

TEST(CommandLineTest, BenchFramesAndLevel) {
    const BenchCase cases[] = {
        {{"--bench-frames", "300", "2"}, true, 300, 2, std::nullopt},
        {{"--bench-frames", "300", "3", "--bench-level", "20"}, true, 300, 3, 20},
        {{"--bench-level", "0", "--bench-frames", "5", "2"}, true, 5, 2, 0},
        {{"--bench-frames", "0", "2"}, false, std::nullopt, 1, std::nullopt},
        {{"--bench-frames", "300"}, false, std::nullopt, 1, std::nullopt},
        {{"--bench-frames", "300", "two"}, false, std::nullopt, 1, std::nullopt},
        {{"--bench-frames", "300", "2", "--bench-level"}, false, 300, 2, std::nullopt},
        {{"--bench-frames", "300", "2", "--bench-level", "-1"}, false, 300, 2, std::nullopt},
        {{"--bench-frames", "300", "2", "--bench-level", "1x"}, false, 300, 2, std::nullopt},
    };
    for (const BenchCase& c : cases) {
        std::vector<std::string> words = {"kestrion"};
        // The program name takes the place of argv[0], so the first row reaches the parser with a
        // count of 4.
        words.insert(words.end(), c.args.begin(), c.args.end());
        std::vector<char*> argv;
        // These pointers lead into the strings in words, so words must not grow or change from
        // here on.
        for (std::string& w : words)
            argv.push_back(w.data());
        app::Options options;
        std::string error;
        const std::string line = testing::PrintToString(c.args);
        EXPECT_EQ(app::ParseCommandLine(static_cast<int>(argv.size()), argv.data(), options, error),
                  c.ok)
            << line << ": " << error;
        EXPECT_EQ(error.empty(), c.ok) << line;
        // A refused row ends here: its frames, scene and level are not compared.
        if (!c.ok) continue;
        EXPECT_EQ(options.benchFrames, c.frames) << line;
        EXPECT_EQ(options.benchScene, c.scene) << line;
        EXPECT_EQ(options.benchLevel, c.level) << line;
    }
}

TEST(CommandLineTest, HelpListsTheBenchmarkLevel) {
    EXPECT_NE(app::Usage().find("--bench-level ID"), std::string::npos);
}

} // namespace

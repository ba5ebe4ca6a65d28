// The game data is found from the binary: installed, in a build folder, or where the override
// says, whatever the working folder.
#include "app/DataFolder.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

TEST(DataFolder, FoundBesideTheBinaryInstalledOrBuiltUnlessOverridden) {
    testing_support::TempDir root;
    const fs::path r = root.path();
    fs::create_directories(r / "usr/bin");
    fs::create_directories(r / "usr/share/kestrion");
    fs::create_directories(r / "build/assets");
    fs::create_directories(r / "elsewhere");
    struct Case {
        const char* name;
        fs::path binary;
        const char* override;
        fs::path expected;
    } cases[] = {
        {"installed", r / "usr/bin/kestrion", nullptr, r / "usr/share/kestrion"},
        {"build folder", r / "build/kestrion", nullptr, r / "build/assets"},
        {"override", r / "usr/bin/kestrion", "/opt/kestrion-data", "/opt/kestrion-data"},
        {"empty override", r / "build/kestrion", "", r / "build/assets"},
        {"nothing there", r / "elsewhere/kestrion", nullptr, r / "share/kestrion"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(app::FindDataFolder(c.binary, c.override), c.expected) << c.name;
}

} // namespace

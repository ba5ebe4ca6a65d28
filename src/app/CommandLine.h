// The executable's options.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace app {

struct Options {
    bool headless = false;
    bool help = false;
    bool version = false;
    std::optional<std::filesystem::path> profile;
    std::optional<std::filesystem::path> script;
    uint32_t seed = 1;
    double fps = 60;
    std::optional<double> benchDriveSeconds;
    std::optional<int> benchFrames;
    int benchScene = 1;
    std::optional<int> benchLevel; // the level a map scene's frame benchmark drives
    std::optional<std::pair<std::string, std::string>> addGiftCode;
};

// False with `error` set on a malformed command line.
bool ParseCommandLine(int argc, char** argv, Options& out, std::string& error);
std::string Usage();
// "kestrion VERSION", the project version the build was made from.
std::string VersionLine();

} // namespace app

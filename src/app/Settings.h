// The game's settings: assets/settings.json, overridden key by key by a settings.json in the
// profile folder. "server" is "embedded" (the built-in server on loopback) or a base address.
#pragma once

#include <filesystem>
#include <string>

namespace app {

struct Settings {
    std::string server = "embedded";
    std::filesystem::path screenshotFolder; // empty: $XDG_PICTURES_DIR/Kestrion
    bool screenshotFolderChosen = false;    // a settings file names the folder
    std::string storePage;

    // Missing or malformed files leave the defaults; `warning` says what was wrong.
    static Settings Load(const std::filesystem::path& assetsDir,
                         const std::filesystem::path& profileDir, std::string& warning);
};

} // namespace app

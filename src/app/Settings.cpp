// Reading the settings files.
#include "app/Settings.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>

namespace app {

namespace {

// Lays settings files over the built-in defaults. Load applies the assets file and then the
// profile's, so a key in the second wins and a key it lacks keeps its earlier value. Apply skips a
// file it cannot open without a word, but adds a warning for one that is not a JSON object.
void Apply(const std::filesystem::path& file, Settings& s, std::string& warning) {
    std::ifstream in(file);
    if (!in) return;
    // The last argument turns exceptions off; a syntax error gives a discarded value instead.
    nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        warning += "ignoring malformed settings file " + file.string() + "\n";
        return;
    }
    if (auto it = j.find("server"); it != j.end() && it->is_string()) s.server = *it;
    if (auto it = j.find("storePage"); it != j.end() && it->is_string()) s.storePage = *it;
    if (auto it = j.find("screenshotFolder"); it != j.end() && it->is_string()) {
        s.screenshotFolder = it->get<std::string>();
        // An empty name in the profile's file undoes the assets file's choice.
        s.screenshotFolderChosen = !s.screenshotFolder.empty();
    }
}

std::filesystem::path PicturesDir() {
    if (const char* p = std::getenv("XDG_PICTURES_DIR"); p && *p) return p;
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / "Pictures";
    return std::filesystem::temp_directory_path();
}

} // namespace

Settings Settings::Load(const std::filesystem::path& assetsDir,
                        const std::filesystem::path& profileDir, std::string& warning) {
    Settings s;
    Apply(assetsDir / "settings.json", s, warning);
    Apply(profileDir / "settings.json", s, warning);
    // Filled in last and without setting screenshotFolderChosen, so a headless run can still tell
    // a default from a choice.
    if (s.screenshotFolder.empty()) s.screenshotFolder = PicturesDir() / "Kestrion";
    return s;
}

} // namespace app

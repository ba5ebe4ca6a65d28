// The configuration the scene builders read from assets/: the level tables and colours, the
// interface palette, the settings colours, the player texts and the picture recipes. Plain
// values; the builders set them on the components.
#pragma once

#include "platform/engine/Math.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace scenes {

// A painted landscape picture (loading photos, level backgrounds).
struct LandscapeRecipe {
    std::string name;
    engine::Color sky, horizon, sun, farHills, nearHills;
    uint32_t seed = 1;
};

struct LevelTable {
    std::vector<int> LevelRiward, Time_1nd, Time_2nd, Time_3nd;
    std::vector<engine::Color> BtnColor;
    std::vector<LandscapeRecipe> backgrounds;
};

struct InterfaceData {
    engine::Color SelectColor, DefultColor, SettingColor, SettingDefultColor;
    std::map<std::string, engine::Color> palette;
    std::vector<LandscapeRecipe> loadingPhotos;
    std::map<std::string, std::string> texts;
    int vibrateButtonMs = 0; // what the vibration switch passes to `Vibrate` as it turns on

    engine::Color Colour(const std::string& name) const;
    const std::string& Text(const std::string& name) const;
};

// Missing or malformed files are logged and leave the defaults (empty lists, white colours).
LevelTable LoadLevelTable(engine::Engine& engine);
InterfaceData LoadInterfaceData(engine::Engine& engine);

} // namespace scenes

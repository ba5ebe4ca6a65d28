// Reading the scene data files with nlohmann_json.
#include "scenes/GameData.h"

#include "scenes/AssetJson.h"

#include "platform/engine/Engine.h"

#include <nlohmann/json.hpp>

namespace scenes {

using nlohmann::json;

namespace {

// Anything but an array, including the null the loaders pass for a missing key, gives an empty
// list. An element that isn't a number makes get throw, and the calling loader catches that.
std::vector<int> ToInts(const json& v) {
    std::vector<int> out;
    if (v.is_array())
        for (const auto& x : v)
            out.push_back(x.get<int>());
    return out;
}

// A key missing from a recipe takes its default, so an entry without "seed" gets 1. An entry that
// isn't an object makes value throw, which drops the whole list, since the caller's assignment
// never runs.
std::vector<LandscapeRecipe> ToRecipes(const json& v) {
    std::vector<LandscapeRecipe> out;
    if (!v.is_array()) return out;
    for (const auto& r : v) {
        LandscapeRecipe recipe;
        recipe.name = r.value("name", "Landscape");
        recipe.sky = ColorFromJson(r.value("sky", json()), engine::Color::White());
        recipe.horizon = ColorFromJson(r.value("horizon", json()), engine::Color::White());
        recipe.sun = ColorFromJson(r.value("sun", json()), engine::Color::White());
        recipe.farHills = ColorFromJson(r.value("far", json()), engine::Color::White());
        recipe.nearHills = ColorFromJson(r.value("near", json()), engine::Color::White());
        recipe.seed = r.value("seed", 1u);
        out.push_back(recipe);
    }
    return out;
}

} // namespace

// One try covers all the fields, so the first bad value ends the reading and the fields before it
// stay filled. With a string inside Time_2nd, LevelRiward and Time_1nd keep their numbers, while
// Time_2nd and everything after it stay empty.
LevelTable LoadLevelTable(engine::Engine& engine) {
    json data = ReadAssetJson(engine, "levels.json");
    LevelTable table;
    try {
        table.LevelRiward = ToInts(data.value("LevelRiward", json()));
        table.Time_1nd = ToInts(data.value("Time_1nd", json()));
        table.Time_2nd = ToInts(data.value("Time_2nd", json()));
        table.Time_3nd = ToInts(data.value("Time_3nd", json()));
        json colours = data.value("BtnColor", json::array());
        for (const auto& c : colours)
            table.BtnColor.push_back(ColorFromJson(c, engine::Color::White()));
        table.backgrounds = ToRecipes(data.value("Einveronment_Level_Back", json()));
    } catch (const json::exception& e) {
        engine.log().Error(std::string("levels.json: ") + e.what());
    }
    return table;
}

InterfaceData LoadInterfaceData(engine::Engine& engine) {
    json data = ReadAssetJson(engine, "interface.json");
    InterfaceData ui;
    try {
        json colours = data.value("settingsColors", json::object());
        ui.SelectColor =
            ColorFromJson(colours.value("SelectColor", json()), engine::Color::White());
        ui.DefultColor =
            ColorFromJson(colours.value("DefultColor", json()), engine::Color::White());
        ui.SettingColor =
            ColorFromJson(colours.value("SettingColor", json()), engine::Color::White());
        ui.SettingDefultColor =
            ColorFromJson(colours.value("SettingDefultColor", json()), engine::Color::White());
        // The object needs a named local: items() only refers to it, and a temporary could be gone
        // before the loop runs.
        json palette = data.value("palette", json::object());
        for (const auto& [name, c] : palette.items())
            ui.palette[name] = ColorFromJson(c, engine::Color::White());
        ui.loadingPhotos = ToRecipes(data.value("loadingPhotos", json()));
        ui.vibrateButtonMs = data.value("vibrateButtonMs", 0);
        json texts = data.value("texts", json::object());
        // Texts come last, so a value that isn't a string costs only itself and the names sorted
        // after it.
        for (const auto& [name, text] : texts.items())
            ui.texts[name] = text.get<std::string>();
    } catch (const json::exception& e) {
        engine.log().Error(std::string("interface.json: ") + e.what());
    }
    return ui;
}

// An unknown name gives white, so a missing palette entry shows up as a colour and not as an
// error.
engine::Color InterfaceData::Colour(const std::string& name) const {
    auto it = palette.find(name);
    return it == palette.end() ? engine::Color::White() : it->second;
}

// The static empty string gives an unknown name something that outlives the call. A found text is
// a reference into the map, valid only while this InterfaceData and its entry live.
const std::string& InterfaceData::Text(const std::string& name) const {
    static const std::string kNone;
    auto it = texts.find(name);
    return it == texts.end() ? kNone : it->second;
}

} // namespace scenes

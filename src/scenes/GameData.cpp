// Reading the scene data files with nlohmann_json.
#include "scenes/GameData.h"

#include "platform/engine/Engine.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace scenes {

using nlohmann::json;

namespace {

json ReadFile(engine::Engine& engine, const std::string& fileName) {
    std::filesystem::path path = engine.application().assetsPath / fileName;
    std::ifstream in(path);
    json data = json::parse(in, nullptr, false);
    if (!in || data.is_discarded() || !data.is_object()) {
        engine.log().Error("Cannot read " + path.string());
        return json::object();
    }
    return data;
}

engine::Color ToColor(const json& v) {
    if (!v.is_array() || v.size() < 3) return engine::Color::White();
    float a = v.size() > 3 ? v[3].get<float>() : 1.f;
    return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), a};
}

std::vector<int> ToInts(const json& v) {
    std::vector<int> out;
    if (v.is_array())
        for (const auto& x : v)
            out.push_back(x.get<int>());
    return out;
}

std::vector<LandscapeRecipe> ToRecipes(const json& v) {
    std::vector<LandscapeRecipe> out;
    if (!v.is_array()) return out;
    for (const auto& r : v) {
        LandscapeRecipe recipe;
        recipe.name = r.value("name", "Landscape");
        recipe.sky = ToColor(r.value("sky", json()));
        recipe.horizon = ToColor(r.value("horizon", json()));
        recipe.sun = ToColor(r.value("sun", json()));
        recipe.farHills = ToColor(r.value("far", json()));
        recipe.nearHills = ToColor(r.value("near", json()));
        recipe.seed = r.value("seed", 1u);
        out.push_back(recipe);
    }
    return out;
}

} // namespace

LevelTable LoadLevelTable(engine::Engine& engine) {
    json data = ReadFile(engine, "levels.json");
    LevelTable table;
    try {
        table.LevelRiward = ToInts(data.value("LevelRiward", json()));
        table.Time_1nd = ToInts(data.value("Time_1nd", json()));
        table.Time_2nd = ToInts(data.value("Time_2nd", json()));
        table.Time_3nd = ToInts(data.value("Time_3nd", json()));
        json colours = data.value("BtnColor", json::array());
        for (const auto& c : colours)
            table.BtnColor.push_back(ToColor(c));
        table.backgrounds = ToRecipes(data.value("Einveronment_Level_Back", json()));
    } catch (const json::exception& e) {
        engine.log().Error(std::string("levels.json: ") + e.what());
    }
    return table;
}

InterfaceData LoadInterfaceData(engine::Engine& engine) {
    json data = ReadFile(engine, "interface.json");
    InterfaceData ui;
    try {
        json colours = data.value("settingsColors", json::object());
        ui.SelectColor = ToColor(colours.value("SelectColor", json()));
        ui.DefultColor = ToColor(colours.value("DefultColor", json()));
        ui.SettingColor = ToColor(colours.value("SettingColor", json()));
        ui.SettingDefultColor = ToColor(colours.value("SettingDefultColor", json()));
        json palette = data.value("palette", json::object());
        for (const auto& [name, c] : palette.items())
            ui.palette[name] = ToColor(c);
        ui.loadingPhotos = ToRecipes(data.value("loadingPhotos", json()));
        json texts = data.value("texts", json::object());
        for (const auto& [name, text] : texts.items())
            ui.texts[name] = text.get<std::string>();
    } catch (const json::exception& e) {
        engine.log().Error(std::string("interface.json: ") + e.what());
    }
    return ui;
}

engine::Color InterfaceData::Colour(const std::string& name) const {
    auto it = palette.find(name);
    return it == palette.end() ? engine::Color::White() : it->second;
}

const std::string& InterfaceData::Text(const std::string& name) const {
    static const std::string kNone;
    auto it = texts.find(name);
    return it == texts.end() ? kNone : it->second;
}

} // namespace scenes

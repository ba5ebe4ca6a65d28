// Reading the paint shop's entry of assets/garage.json.
#include "scenes/garage/PaintData.h"

#include "scenes/AssetJson.h"

namespace scenes {

using nlohmann::json;

// Reads the paint entry over the defaults of a fresh PaintData, so what the file leaves out keeps
// its default, and looks up labels by name. An unknown label gives a reference to one shared empty
// string, so a lookup neither fails nor adds to the map.
const std::string& PaintData::Text(const std::string& name) const {
    static const std::string missing;
    auto it = texts.find(name);
    return it != texts.end() ? it->second : missing;
}

PaintData LoadPaintData(engine::Engine& engine) {
    json file = ReadAssetJson(engine, "garage.json");
    const json& paint = JsonObject(file, "paint");
    PaintData d;
    const json& prices = JsonObject(paint, "prices");
    for (auto [key, field] :
         {std::pair{"body", &d.bodyPrice}, {"rims", &d.rimPrice}, {"windows", &d.windowPrice}}) {
        auto it = prices.find(key);
        // A number written with a decimal point, such as 500.0, does not count as an integer: it
        // is logged and the price stays 0.
        if (it != prices.end() && it->is_number_integer())
            *field = it->get<int>();
        else
            engine.log().Error(std::string("garage.json: no paint price for ") + key);
    }
    const json& reflection = JsonObject(paint, "reflection");
    d.reflection = {JsonNumber(reflection, "minValue", d.reflection.minValue),
                    JsonNumber(reflection, "maxValue", d.reflection.maxValue)};
    d.factoryWindowTint =
        ColorFromJson(paint.value("factoryWindowTint", json()), d.factoryWindowTint);
    d.windowReflection = ColorFromJson(paint.value("windowReflection", json()), d.windowReflection);
    d.cabinBlack = ColorFromJson(paint.value("cabinBlack", json()), d.cabinBlack);
    // Entries that are not strings are skipped.
    for (auto& [key, value] : JsonObject(paint, "texts").items())
        if (value.is_string()) d.texts[key] = value.get<std::string>();
    return d;
}

} // namespace scenes

// Reading the paint shop's entry of assets/garage.json.
#include "scenes/garage/PaintData.h"

#include "scenes/AssetJson.h"

namespace scenes {

using nlohmann::json;

namespace {

float Number(const json& object, const char* key, float fallback) {
    auto it = object.find(key);
    return it != object.end() && it->is_number() ? it->get<float>() : fallback;
}

const json& Object(const json& parent, const char* key) {
    static const json empty = json::object();
    auto it = parent.find(key);
    return it != parent.end() && it->is_object() ? *it : empty;
}

} // namespace

const std::string& PaintData::Text(const std::string& name) const {
    static const std::string missing;
    auto it = texts.find(name);
    return it != texts.end() ? it->second : missing;
}

PaintData LoadPaintData(engine::Engine& engine) {
    json file = ReadAssetJson(engine, "garage.json");
    const json& paint = Object(file, "paint");
    PaintData d;
    const json& prices = Object(paint, "prices");
    for (auto [key, field] :
         {std::pair{"body", &d.bodyPrice}, {"rims", &d.rimPrice}, {"windows", &d.windowPrice}}) {
        auto it = prices.find(key);
        if (it != prices.end() && it->is_number_integer())
            *field = it->get<int>();
        else
            engine.log().Error(std::string("garage.json: no paint price for ") + key);
    }
    const json& reflection = Object(paint, "reflection");
    d.reflection = {Number(reflection, "minValue", d.reflection.minValue),
                    Number(reflection, "maxValue", d.reflection.maxValue)};
    d.factoryWindowTint =
        ColorFromJson(paint.value("factoryWindowTint", json()), d.factoryWindowTint);
    d.windowReflection = ColorFromJson(paint.value("windowReflection", json()), d.windowReflection);
    d.cabinBlack = ColorFromJson(paint.value("cabinBlack", json()), d.cabinBlack);
    for (auto& [key, value] : Object(paint, "texts").items())
        if (value.is_string()) d.texts[key] = value.get<std::string>();
    return d;
}

} // namespace scenes

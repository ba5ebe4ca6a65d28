// Reading assets/garage.json.
#include "scenes/garage/GarageData.h"

#include "scenes/AssetJson.h"

namespace scenes {

namespace {

using nlohmann::json;

// Turns garage.json into one GarageData, section by section. LoadGarageData starts from the
// struct's defaults and passes them as fallbacks while reading, and GarageData::Text later serves
// the labels it collected. Price and level lists go through Ints, which gives an empty list for
// anything but an array and puts 0 for an entry that is no number, so the other entries keep their
// positions.
std::vector<int> Ints(const json& value) {
    std::vector<int> out;
    if (value.is_array())
        for (const json& v : value)
            out.push_back(v.is_number() ? v.get<int>() : 0);
    return out;
}

// Each end falls back on its own: for the width, whose default is 1 to 1.5, a file with just a
// maxValue of 2 gives 1 to 2.
SliderRange Range(const json& object, SliderRange fallback) {
    return {JsonNumber(object, "minValue", fallback.minValue),
            JsonNumber(object, "maxValue", fallback.maxValue)};
}

} // namespace

const std::string& GarageData::Text(const std::string& name) const {
    // The method returns a reference, so an unknown name needs a string that outlives the call.
    // The lookup uses find and leaves the map unchanged.
    static const std::string missing;
    auto it = texts.find(name);
    return it != texts.end() ? it->second : missing;
}

GarageData LoadGarageData(engine::Engine& engine) {
    json file = ReadAssetJson(engine, "garage.json");
    GarageData d;
    d.enginePrices = Ints(JsonObject(file, "engineUp").value("prices", json::array()));
    d.engineLevels = Ints(JsonObject(file, "engineUp").value("levels", json::array()));
    d.brakePrices = Ints(JsonObject(file, "brakeUp").value("prices", json::array()));
    d.steerPrices = Ints(JsonObject(file, "steerAngle").value("prices", json::array()));
    d.rimPrices = Ints(JsonObject(file, "rims").value("prices", json::array()));
    // The engine, brake and steering lists are compared because they describe the same stages. A
    // difference is logged, and the lists are kept as read, without padding or cutting.
    if (d.engineLevels.size() != d.enginePrices.size() ||
        d.brakePrices.size() != d.enginePrices.size() ||
        d.steerPrices.size() != d.enginePrices.size())
        engine.log().Error("garage.json: the stage lists differ in length");
    const json& suspension = JsonObject(file, "suspension");
    // The cast drops any fraction, so 1500.9 becomes 1500.
    d.suspensionPrice = static_cast<int>(JsonNumber(suspension, "price", 0));
    d.suspension = Range(suspension, d.suspension);
    const json& width = JsonObject(file, "width");
    d.widthPrice = static_cast<int>(JsonNumber(width, "price", 0));
    d.width = Range(width, d.width);
    const json& camera = JsonObject(file, "camera");
    GarageCamera& c = d.camera;
    // Each pair ties a key to a pointer into d.camera. The field's present value is the fallback
    // for its own key, so the defaults stand in one place, the struct.
    for (auto [key, field] : {std::pair{"xSpeed", &c.xSpeed},
                              {"ySpeed", &c.ySpeed},
                              {"yMinLimit", &c.yMinLimit},
                              {"yMaxLimit", &c.yMaxLimit},
                              {"distanceMin", &c.distanceMin},
                              {"distanceMax", &c.distanceMax},
                              {"GlobalDistance", &c.GlobalDistance},
                              {"ZoomSpeed", &c.ZoomSpeed},
                              {"smoothTime", &c.smoothTime},
                              {"pitch", &c.pitch},
                              {"yaw", &c.yaw}})
        *field = JsonNumber(camera, key, *field);
    const json& tabs = JsonObject(file, "tabs");
    d.selectTab = ColorFromJson(tabs.value("SelectMenuColor", json()), d.selectTab);
    d.defaultTab = ColorFromJson(tabs.value("DefultMenuColor", json()), d.defaultTab);
    const json& room = JsonObject(file, "showroom");
    // The showroom colours have no initialiser in the struct, so their fallbacks are given here.
    d.floor = ColorFromJson(room.value("floor", json()), {0.2f, 0.2f, 0.22f, 1});
    d.wall = ColorFromJson(room.value("wall", json()), {0.1f, 0.1f, 0.12f, 1});
    d.ring = ColorFromJson(room.value("ring", json()), {0.95f, 0.56f, 0.12f, 1});
    d.sky = ColorFromJson(room.value("sky", json()), {0.07f, 0.08f, 0.1f, 1});
    // Entries that are not strings are skipped, and Text then treats their names as unknown.
    for (auto& [key, value] : JsonObject(file, "texts").items())
        if (value.is_string()) d.texts[key] = value.get<std::string>();
    return d;
}

} // namespace scenes

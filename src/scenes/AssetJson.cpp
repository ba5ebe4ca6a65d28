// Asset files and the colour form they share.
#include "scenes/AssetJson.h"

#include "scenes/AssetLimits.h"

#include <fstream>

namespace scenes {

using nlohmann::json;

// Loads an asset file as a JSON object, passes it through the limit check, and offers small
// readers that replace missing values with a default.
json ReadAssetJson(engine::Engine& engine, const std::string& fileName) {
    std::filesystem::path path = engine.application().assetsPath / fileName;
    std::ifstream in(path);
    json data = json::parse(in, nullptr, false);
    if (!in || data.is_discarded() || !data.is_object()) {
        engine.log().Error("Cannot read " + path.string());
        return json::object();
    }
    CheckAssetLimits(fileName, data);
    return data;
}

engine::Color ColorFromJson(const json& value, engine::Color fallback) {
    if (!value.is_array() || value.size() < 3) return fallback;
    // A colour of three numbers gets alpha 1, fully opaque.
    float a = value.size() > 3 ? value[3].get<float>() : 1.f;
    return {value[0].get<float>(), value[1].get<float>(), value[2].get<float>(), a};
}

float JsonNumber(const json& object, const char* key, float fallback) {
    auto it = object.find(key);
    return it != object.end() && it->is_number() ? it->get<float>() : fallback;
}

const json& JsonObject(const json& parent, const char* key) {
    // The function returns a reference, so the empty object must be static to outlive the call. A
    // found object lives inside `parent`, which must outlive its use.
    static const json empty = json::object();
    auto it = parent.find(key);
    return it != parent.end() && it->is_object() ? *it : empty;
}

} // namespace scenes

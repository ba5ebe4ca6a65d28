// Reading the placements of assets/ads.json.
#include "scenes/ui/AdPlacements.h"

#include "scenes/AssetJson.h"

namespace scenes {

using nlohmann::json;

// Copies the advert settings out of JSON into maps by name, which the lookups then search without
// touching the file again. An unknown placement gives an empty zone, an unknown text a "?".
std::string AdPlacements::Zone(const std::string& placement) const {
    auto it = zones.find(placement);
    return it == zones.end() ? std::string() : it->second;
}

const std::string& AdPlacements::Text(const std::string& name) const {
    // Static because the result is a reference, which must outlive the call.
    static const std::string missing = "?";
    auto it = texts.find(name);
    return it == texts.end() ? missing : it->second;
}

AdPlacements LoadAdPlacements(engine::Engine& engine) {
    AdPlacements p;
    json data = ReadAssetJson(engine, "ads.json");
    try {
        p.appKey = data.value("appKey", "");
        // Kept in a named local: items() only refers to it while the loop runs.
        const json zones = data.value("zones", json::object());
        for (auto& [name, zone] : zones.items())
            if (zone.is_object()) p.zones[name] = zone.value("id", "");
        const json texts = data.value("texts", json::object());
        for (auto& [name, text] : texts.items())
            if (text.is_string()) p.texts[name] = text.get<std::string>();
    } catch (const json::exception& e) {
        // A value of the wrong type throws; entries already read are dropped too.
        engine.log().Error(std::string("ads.json: ") + e.what());
        return AdPlacements{};
    }
    return p;
}

} // namespace scenes

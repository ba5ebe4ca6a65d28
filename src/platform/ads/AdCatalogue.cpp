// Reading the desktop network's catalogue.
#include "platform/ads/AdCatalogue.h"

#include "platform/engine/Log.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace ads {

using nlohmann::json;

namespace {

// Turns the JSON catalogue into the plain structs the networks serve from. Load parses the whole
// file, then copies the key, zones, timings and house adverts, with ReadPicture and ReadColour
// filling each painted picture. Optional values fall back one by one to the structs' defaults,
// while a value of the wrong type throws and discards everything read so far.
engine::Color ReadColour(const json& v, engine::Color fallback) {
    if (!v.is_array() || v.size() < 3) return fallback;
    for (const json& c : v)
        if (!c.is_number()) return fallback;
    return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>(),
            v.size() > 3 ? v[3].get<float>() : 1.f};
}

PictureRecipe ReadPicture(const json& v) {
    PictureRecipe p;
    if (!v.is_object()) return p;
    // A missing colour arrives as a null value, which ReadColour rejects, so the recipe's default
    // stays.
    p.top = ReadColour(v.value("top", json()), p.top);
    p.bottom = ReadColour(v.value("bottom", json()), p.bottom);
    p.accent = ReadColour(v.value("accent", json()), p.accent);
    p.motif = v.value("motif", p.motif);
    return p;
}

} // namespace

AdCatalogue AdCatalogue::Load(const std::filesystem::path& file, engine::Log& log) {
    AdCatalogue c;
    std::ifstream in(file);
    if (!in) {
        log.Warning("Adverts: no catalogue at " + file.string() + "; no adverts");
        return c;
    }
    try {
        json data = json::parse(in);
        c.appKey = data.value("appKey", "");
        const json zones = data.value("zones", json::object());
        for (auto& [name, zone] : zones.items()) {
            std::string kind = zone.value("kind", "rewarded");
            // Zones are keyed by their id, not by their name in the file; a zone without an id
            // throws. A kind other than "native" counts as rewarded.
            c.zones[zone.at("id").get<std::string>()] =
                kind == "native" ? ZoneKind::Native : ZoneKind::Rewarded;
        }
        const json network = data.value("network", json::object());
        c.answerSeconds = std::max(0.0, network.value("answerSeconds", c.answerSeconds));
        // The player divides by this length, so it must stay above zero: 0 in the file becomes 1.
        c.videoSeconds = std::max(1.0, network.value("videoSeconds", c.videoSeconds));
        const json videos = data.value("videos", json::array());
        for (const json& v : videos)
            c.videos.push_back({v.value("title", ""), v.value("text", ""), v.value("link", ""),
                                ReadPicture(v.value("picture", json()))});
        const json natives = data.value("natives", json::array());
        for (const json& v : natives)
            c.natives.push_back({v.value("title", ""), v.value("description", ""),
                                 v.value("callToAction", ""), v.value("link", ""),
                                 ReadPicture(v.value("icon", json()))});
    } catch (const json::exception& e) {
        log.Error("Adverts: " + file.string() + " is damaged (" + e.what() + "); no adverts");
        // A fresh catalogue, so zones read before the error are not served.
        return AdCatalogue{};
    }
    return c;
}

} // namespace ads

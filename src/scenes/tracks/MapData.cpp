// Reading assets/layouts.json.
#include "scenes/tracks/MapData.h"

#include "scenes/AssetJson.h"

#include "platform/engine/Engine.h"

#include <nlohmann/json.hpp>

namespace scenes {

using nlohmann::json;

namespace {

constexpr engine::Color kMissingColour{1, 0, 1, 1}; // magenta shows what the data lacks

// Each key falls back to the value the fresh RoadDesign already holds, so an empty object gives
// the default road. A key of the wrong type throws, and the error goes up to whoever loads the
// map.
RoadDesign ToRoad(const json& v) {
    RoadDesign r;
    r.halfWidth = v.value("halfWidth", r.halfWidth);
    r.minRadius = v.value("minRadius", r.minRadius);
    r.maxRadius = v.value("maxRadius", r.maxRadius);
    r.minSegment = v.value("minSegment", r.minSegment);
    r.maxSegment = v.value("maxSegment", r.maxSegment);
    r.straightChance = v.value("straightChance", r.straightChance);
    r.bumpHeight = v.value("bumpHeight", r.bumpHeight);
    r.bumpWavelength = v.value("bumpWavelength", r.bumpWavelength);
    const json features = v.value("features", json::object());
    for (auto& [kind, f] : features.items()) {
        // A fresh design for each entry keeps one feature's values out of the next. An entry
        // "mud": {"grip": 0.5} is stored under "mud" with that kind and grip, and defaults for the
        // rest.
        FeatureDesign d;
        d.kind = kind;
        d.lengthMetres = f.value("lengthMetres", d.lengthMetres);
        d.height = f.value("height", d.height);
        d.spreadMetres = f.value("spreadMetres", d.spreadMetres);
        d.fadeMetres = f.value("fadeMetres", d.fadeMetres);
        d.grip = f.value("grip", d.grip);
        d.rollingResistance = f.value("rollingResistance", d.rollingResistance);
        d.ploughDrag = f.value("ploughDrag", d.ploughDrag);
        d.waterDepth = f.value("waterDepth", d.waterDepth);
        r.features[kind] = d;
    }
    return r;
}

TerrainDesign ToTerrain(const json& v) {
    TerrainDesign t;
    t.samples = v.value("samples", t.samples);
    t.spacing = v.value("spacing", t.spacing);
    t.hillHeight = v.value("hillHeight", t.hillHeight);
    t.detailHeight = v.value("detailHeight", t.detailHeight);
    t.roughHeight = v.value("roughHeight", t.roughHeight);
    t.rimHeight = v.value("rimHeight", t.rimHeight);
    t.margin = v.value("margin", t.margin);
    return t;
}

// Colours and numbers treat gaps differently: an absent number keeps its default, while an absent
// colour is passed on as null with magenta as its fallback, so the gap is plain to see.
SkyDesign ToSky(const json& v) {
    SkyDesign s;
    s.top = ColorFromJson(v.value("top", json()), kMissingColour);
    s.horizon = ColorFromJson(v.value("horizon", json()), kMissingColour);
    s.fog = ColorFromJson(v.value("fog", json()), kMissingColour);
    s.ambient = ColorFromJson(v.value("ambient", json()), kMissingColour);
    s.sun = ColorFromJson(v.value("sun", json()), kMissingColour);
    s.fogStart = v.value("fogStart", s.fogStart);
    s.fogEnd = v.value("fogEnd", s.fogEnd);
    s.sunPitch = v.value("sunPitch", s.sunPitch);
    s.sunYaw = v.value("sunYaw", s.sunYaw);
    return s;
}

LayoutDesign ToLayout(const json& v) {
    LayoutDesign l;
    // Only the exact text "rally" selects the rally road. An absent kind, or "Rally" with a
    // capital, gives off-road without any error.
    l.kind = v.value("kind", "offroad") == "rally" ? RoadKind::Rally : RoadKind::OffRoad;
    l.seed = v.value("seed", l.seed);
    l.lengthMetres = v.value("lengthMetres", l.lengthMetres);
    l.coinGroups = v.value("coinGroups", l.coinGroups);
    l.obstacles = v.value("obstacles", l.obstacles);
    l.billboards = v.value("billboards", l.billboards);
    l.features = v.value("features", l.features);
    return l;
}

} // namespace

// Returns a reference, so the fallback is static and outlives the call. A found text stays valid
// only as long as its entry in this HudData.
const std::string& HudData::Text(const std::string& name) const {
    static const std::string missing = "?";
    auto it = texts.find(name);
    return it == texts.end() ? missing : it->second;
}

engine::Color HudData::Colour(const std::string& name) const {
    auto it = colors.find(name);
    return it == colors.end() ? kMissingColour : it->second;
}

// An error ends the reading but keeps what was already stored. If one text is a number,
// get<std::string>() throws: earlier texts remain, while the colours and avatars, read afterwards,
// stay empty and lookups return "?" or magenta. The file itself is read outside the try, so an
// exception from that call is not caught here.
HudData LoadHudData(engine::Engine& engine) {
    json data = ReadAssetJson(engine, "layouts_hud.json");
    HudData hud;
    try {
        // Held in locals: items() walks the object it was called on.
        const json texts = data.value("texts", json::object());
        for (auto& [name, text] : texts.items())
            hud.texts[name] = text.get<std::string>();
        const json colours = data.value("colors", json::object());
        for (auto& [name, colour] : colours.items())
            hud.colors[name] = ColorFromJson(colour, kMissingColour);
        // The avatars have no names; their order in the array is kept and is the only way to tell
        // them apart.
        const json avatars = data.value("avatars", json::array());
        for (const json& colour : avatars)
            hud.avatars.push_back(ColorFromJson(colour, kMissingColour));
    } catch (const json::exception& e) {
        engine.log().Error(std::string("layouts_hud.json: ") + e.what());
    }
    return hud;
}

engine::Color MapDesign::Colour(const std::string& name) const {
    auto it = colors.find(name);
    return it == colors.end() ? kMissingColour : it->second;
}

// Turns one map's json into a design. The roads come separately because they lie beside the maps
// in the file and serve all of them. Nothing is caught here, so a value of the wrong type throws
// to the caller.
MapDesign MapDesignFromJson(const json& m, const json& roads) {
    MapDesign design;
    // Both road kinds are always filled, whichever of them the map's layouts use; each layout
    // picks one through its kind.
    design.offRoad = ToRoad(roads.value("offroad", json::object()));
    design.rally = ToRoad(roads.value("rally", json::object()));
    design.name = m.value("name", "Map");
    design.seed = m.value("seed", design.seed);
    design.terrain = ToTerrain(m.value("terrain", json::object()));
    design.sky = ToSky(m.value("sky", json::object()));
    json scenery = m.value("scenery", json::object());
    design.scenery.kind = scenery.value("kind", design.scenery.kind);
    design.scenery.count = scenery.value("count", design.scenery.count);
    design.scenery.rocks = scenery.value("rocks", design.scenery.rocks);
    design.scenery.woods = scenery.value("woods", design.scenery.woods);
    design.scenery.woodRadius = scenery.value("woodRadius", design.scenery.woodRadius);
    design.scenery.woodShare = scenery.value("woodShare", design.scenery.woodShare);
    // The two counts are independent: giving only "rally" leaves the off-road one at its default.
    json checkpoints = m.value("checkpoints", json::object());
    design.offRoadCheckpoints = checkpoints.value("offroad", design.offRoadCheckpoints);
    design.rallyCheckpoints = checkpoints.value("rally", design.rallyCheckpoints);
    const json colours = m.value("colors", json::object());
    for (auto& [name, colour] : colours.items())
        design.colors[name] = ColorFromJson(colour, kMissingColour);
    const json layouts = m.value("layouts", json::array());
    // Layouts keep their order in the file, so a layout's index is its position in the array.
    for (const json& layout : layouts)
        design.layouts.push_back(ToLayout(layout));
    return design;
}

MapDesign LoadMapDesign(engine::Engine& engine, int map) {
    json data = ReadAssetJson(engine, "layouts.json");
    try {
        // The map number counts from 0. at() throws when "maps" is absent or the number is past
        // the end; -1 becomes a huge size_t and fails the same way.
        return MapDesignFromJson(data.at("maps").at(static_cast<size_t>(map)),
                                 data.value("roads", json::object()));
    } catch (const json::exception& e) {
        engine.log().Error(std::string("layouts.json: ") + e.what());
        // Unlike the HUD loader, this returns no partial result: one bad value anywhere in the map
        // drops the whole design for a default one, and the log holds the reason.
        return MapDesign{};
    }
}

} // namespace scenes

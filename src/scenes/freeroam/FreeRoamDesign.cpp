// Reading assets/freeroam.json, and the dirt tracks as smooth closed loops.
#include "scenes/freeroam/FreeRoamDesign.h"

#include "scenes/AssetJson.h"

#include "platform/engine/Engine.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace scenes {

using engine::Vector2;
using nlohmann::json;

namespace {

// Catmull-Rom through p1..p2 with neighbours p0 and p3.
Vector2 Spline(Vector2 p0, Vector2 p1, Vector2 p2, Vector2 p3, float t) {
    // At t = 0 this gives p1 and at t = 1 it gives p2, so neighbouring spans meet exactly at the
    // control points. Halfway, the weights are -1/16, 9/16, 9/16 and -1/16.
    float t2 = t * t, t3 = t2 * t;
    return (p1 * 2.f + (p2 - p0) * t + (p0 * 2.f - p1 * 5.f + p2 * 4.f - p3) * t2 +
            (p1 * 3.f - p0 - p2 * 3.f + p3) * t3) *
           0.5f;
}

// A spot without fields becomes track 0 at 0 metres. Spots naming a track outside 0..trackCount-1
// are dropped here because the map builders index the track list with them unchecked.
std::vector<TrackSpot> Spots(const json& list, int trackCount) {
    std::vector<TrackSpot> spots;
    for (const json& v : list) {
        TrackSpot s{v.value("track", 0), v.value("metres", 0.f)};
        if (s.track >= 0 && s.track < trackCount) spots.push_back(s);
    }
    return spots;
}

} // namespace

// Returns a reference, so the fallback has to be static to outlive the call. An unknown name shows
// as "?".
const std::string& FreeRoamDesign::Text(const std::string& name) const {
    static const std::string missing = "?";
    auto it = texts.find(name);
    return it == texts.end() ? missing : it->second;
}

TrackLine ClosedTrack(const std::vector<Vector2>& control, float halfWidth, float step) {
    TrackLine line;
    line.kind = RoadKind::OffRoad;
    line.halfWidth = halfWidth;
    line.step = step;
    const size_t n = control.size();
    // Fewer than three points enclose no loop. The line goes back without points, and the loader
    // then skips it.
    if (n < 3) return line;
    // A dense curve first, then points at equal steps along it.
    std::vector<Vector2> dense;
    constexpr int kPerSpan = 64;
    // Indices wrap, so span 0 takes the last control point as its p0; adding n first keeps the
    // unsigned i - 1 from underflowing. k stops before 64 because t = 1 is the next span's first
    // point.
    for (size_t i = 0; i < n; ++i)
        for (int k = 0; k < kPerSpan; ++k)
            dense.push_back(Spline(control[(i + n - 1) % n], control[i], control[(i + 1) % n],
                                   control[(i + 2) % n], static_cast<float>(k) / kPerSpan));
    dense.push_back(dense.front());
    float length = 0;
    for (size_t i = 1; i < dense.size(); ++i)
        length += (dense[i] - dense[i - 1]).Length();
    // A length of 101 with step 2 gives 51 steps of about 1.98 metres. The minimum of three steps
    // yields four points with the closing one, the fewest the loader accepts.
    const int steps = std::max(3, static_cast<int>(std::lround(length / step)));
    const float each = length / steps; // the loop closes on a whole number of steps
    line.step = each;
    line.points.push_back(dense.front());
    float walked = 0, next = each;
    // walked is the length up to dense[i - 1], and next is the distance of the coming sample. The
    // loop stops at `steps` points, since the sample at full length is the start again.
    for (size_t i = 1; i < dense.size() && static_cast<int>(line.points.size()) < steps; ++i) {
        float piece = (dense[i] - dense[i - 1]).Length();
        // A while, not an if: one long piece can hold several samples. The piece > 0 test avoids
        // dividing by zero where control points coincide.
        while (piece > 0 && walked + piece >= next &&
               static_cast<int>(line.points.size()) < steps) {
            float t = (next - walked) / piece;
            line.points.push_back(dense[i - 1] + (dense[i] - dense[i - 1]) * t);
            next += each;
        }
        walked += piece;
    }
    // Copied rather than interpolated, so the last point equals the first without rounding error.
    line.points.push_back(dense.front());
    return line;
}

FreeRoamDesign LoadFreeRoamDesign(engine::Engine& engine) {
    FreeRoamDesign d;
    json data = ReadAssetJson(engine, "freeroam.json");
    try {
        // Read before the tracks, which take their half width from it.
        d.map = MapDesignFromJson(data.value("map", json::object()),
                                  data.value("roads", json::object()));
        const json tracks = data.value("tracks", json::array());
        for (const json& t : tracks) {
            std::vector<Vector2> control;
            for (const json& p : t.at("points"))
                control.push_back({p.at(0).get<float>(), p.at(1).get<float>()});
            TrackLine line = ClosedTrack(control, d.map.offRoad.halfWidth);
            // Catches tracks with too few control points and those whose points all coincide,
            // which come back with two points. The name and the line are added together below, so
            // both lists share one index.
            if (line.points.size() < 4) continue;
            d.trackNames.push_back(t.value("name", "Track" + std::to_string(d.tracks.size())));
            d.tracks.push_back(std::move(line));
        }
        // Counted after the loop, so the places are checked against the tracks that were kept.
        const int count = static_cast<int>(d.tracks.size());
        d.startPoints = Spots(data.value("startPoints", json::array()), count);
        d.fuelStations = Spots(data.value("fuelStations", json::array()), count);
        const json puddles = data.value("puddles", json::array());
        for (const json& p : puddles) {
            PuddleDesign puddle{{p.value("track", 0), p.value("metres", 0.f)},
                                p.value("radius", 6.f)};
            if (puddle.at.track >= 0 && puddle.at.track < count) d.puddles.push_back(puddle);
        }
        const json coins = data.value("coins", json::object());
        // The coin loop advances by this distance, so zero or a negative value would keep it from
        // ending.
        d.coins.everyMetres = std::max(20.f, coins.value("everyMetres", d.coins.everyMetres));
        d.coins.perGroup = std::clamp(coins.value("perGroup", d.coins.perGroup), 1, 10);
        d.coins.spacingMetres = coins.value("spacingMetres", d.coins.spacingMetres);
        d.coins.value = coins.value("value", d.coins.value);
        d.fuelStationEnableSeconds =
            data.value("fuelStationEnableSeconds", d.fuelStationEnableSeconds);
        d.refillPrice = std::max(0, data.value("refillPrice", d.refillPrice));
        const json offset = data.value("droneOffset", json::array());
        // Anything but a three-item array leaves the default offset.
        if (offset.is_array() && offset.size() == 3)
            d.droneOffset = {offset[0].get<float>(), offset[1].get<float>(),
                             offset[2].get<float>()};
        // items() refers to the object it is called on, so that object is held in a local for the
        // whole loop.
        const json texts = data.value("texts", json::object());
        for (auto& [name, text] : texts.items())
            d.texts[name] = text.get<std::string>();
    } catch (const json::exception& e) {
        engine.log().Error(std::string("freeroam.json: ") + e.what());
        // Tracks go together with the places that index them, so none is left pointing at a
        // missing loop. The map, coin settings and texts read before the error stay.
        d.tracks.clear();
        d.trackNames.clear();
        d.startPoints.clear();
        d.fuelStations.clear();
        d.puddles.clear();
    }
    return d;
}

} // namespace scenes

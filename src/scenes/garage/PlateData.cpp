// Reading the plate editor's entry of assets/garage.json.
#include "scenes/garage/PlateData.h"

#include "scenes/AssetJson.h"

namespace scenes {

namespace {

using nlohmann::json;

// Reads the plate entry and makes sure the editor can index its lists by slot: the positions come
// out as exactly eight, the first texts as eight or none. A list of the wrong length is dropped
// whole, not padded, because a shifted entry would land on the wrong slot.
constexpr size_t kSlots = 8;
// Where the slots sit when the file gives no positions: two digits, the letter, three digits,
// then the city code in its own box on the right.
constexpr float kDefaultPositions[kSlots] = {0.136f, 0.223f, 0.336f, 0.45f,
                                             0.536f, 0.623f, 0.8f,   0.886f};

// Skips what is not a string, so eight slots with one number among them come out as seven and fail
// the length check below.
std::vector<std::string> Strings(const json& value) {
    std::vector<std::string> out;
    if (value.is_array())
        for (const json& v : value)
            if (v.is_string()) out.push_back(v.get<std::string>());
    return out;
}

} // namespace

const std::string& PlateData::Text(const std::string& name) const {
    static const std::string missing;
    auto it = texts.find(name);
    return it != texts.end() ? it->second : missing;
}

PlateData LoadPlateData(engine::Engine& engine) {
    json file = ReadAssetJson(engine, "garage.json");
    PlateData d;
    auto it = file.find("plates");
    if (it == file.end() || !it->is_object()) {
        engine.log().Error("garage.json: no \"plates\" entry; the plate editor has no letters");
        // Positions are needed even without the entry, as the plate is still drawn from them.
        d.slidePositions.assign(std::begin(kDefaultPositions), std::end(kDefaultPositions));
        return d;
    }
    const json& plates = *it;
    if (auto price = plates.find("price"); price != plates.end() && price->is_number_integer())
        d.price = price->get<int>();
    d.letters = Strings(plates.value("letters", json::array()));
    d.slots = Strings(plates.value("slots", json::array()));
    if (d.slots.size() != kSlots) {
        engine.log().Error("garage.json: plates.slots needs one text per slot");
        d.slots.clear();
    }
    if (auto positions = plates.find("slidePositions");
        positions != plates.end() && positions->is_array())
        for (const json& v : *positions)
            d.slidePositions.push_back(v.is_number() ? v.get<float>() : 0.f);
    // Seven positions, or none, are replaced by all eight defaults.
    if (d.slidePositions.size() != kSlots)
        d.slidePositions.assign(std::begin(kDefaultPositions), std::end(kDefaultPositions));
    d.highlight = ColorFromJson(plates.value("highlight", json()), d.highlight);
    // Kept in a local because value() returns a copy, which has to live as long as the loop over
    // its items.
    const json texts = plates.value("texts", json::object());
    for (auto& [key, value] : texts.items())
        if (value.is_string()) d.texts[key] = value.get<std::string>();
    return d;
}

} // namespace scenes

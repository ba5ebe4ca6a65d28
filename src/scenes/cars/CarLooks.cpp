// Reading and painting the car looks, and putting a car's stored ones on it.
#include "scenes/cars/CarLooks.h"

#include "foundation/ProfileKeys.h"
#include "foundation/ProfileValues.h"
#include "platform/prefs/PrefStore.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/AssetJson.h"
#include "scenes/cars/CarLookArt.h"

namespace scenes {

namespace {

using art::LookKind;
using nlohmann::json;

// Every decal material gets this same `_ReflectionColor`, whichever pattern it carries.
constexpr float kDecalReflection = 0.35f;

// Entries that are not three or more numbers are dropped, and later ones move up:
// [[1,0,0],["a",0,0],[0,0,1]] gives two colours, with blue second. The result may be empty.
std::vector<engine::Color> Colours(const json& item) {
    std::vector<engine::Color> out;
    auto list = item.find("colors");
    if (list != item.end() && list->is_array())
        for (const json& c : *list)
            if (c.is_array() && c.size() >= 3 && c[0].is_number() && c[1].is_number() &&
                c[2].is_number())
                out.push_back(ColorFromJson(c, engine::Color::White()));
    return out;
}

// Paints every entry of the list under `key`, calling `keep` with each picture and its price.
template <class Keep>
void PaintList(engine::Engine& engine, const json& file, const char* key, LookKind kind,
               Keep keep) {
    auto list = file.find(key);
    if (list == file.end() || !list->is_array()) {
        engine.log().Error(std::string("garage.json: no list \"") + key + "\"");
        return;
    }
    for (const json& item : *list) {
        std::string pattern = item.is_object() ? item.value("pattern", std::string()) : "";
        auto picture = item.is_object() ? art::PaintLook(kind, pattern, Colours(item)) : nullptr;
        if (!picture) {
            engine.log().Error(std::string("garage.json: ") + key + " has no pattern \"" + pattern +
                               "\"");
            // A skipped entry takes no slot, so with entry 1 left out, entry 2 is kept at index 1.
            // Stored choices are indices into the kept lists.
            continue;
        }
        auto price = item.find("price");
        // Only a JSON integer counts as a price. A missing price, a string or 250.0 reads as 0.
        keep(picture, price != item.end() && price->is_number_integer() ? price->get<int>() : 0);
    }
}

std::shared_ptr<engine::Material> DecalMaterial(std::shared_ptr<engine::Texture2D> picture) {
    auto m = std::make_shared<engine::Material>("Decal " + picture->name, "Paint");
    // White leaves the decal picture's own colours untinted. The picture's name is read above,
    // before the picture is moved into the material below.
    m->SetColor("_BaseColor", engine::Color::White());
    m->SetFloat("_ReflectionColor", kDecalReflection);
    m->SetMainTexture(std::move(picture));
    return m;
}

// The stored item of a category, or item 0 when it is absent or outside the list.
template <class T>
const T* StoredItem(engine::Engine& engine, const std::string& key, const std::vector<T>& list) {
    if (list.empty()) return nullptr;
    int item = engine.prefs().GetInt(key);
    // With four items, 3 picks the last one, while 4 or -1 falls back to 0. The pointer leads into
    // the caller's list and lasts only while that list is unchanged.
    return &list[item >= 0 && item < static_cast<int>(list.size()) ? static_cast<size_t>(item) : 0];
}

} // namespace

// Each callback pushes the picture and its price together, so index i means the same look in both
// lists.
CarLooks::CarLooks(engine::Engine& engine) {
    json file = ReadAssetJson(engine, "garage.json");
    PaintList(engine, file, "decals", LookKind::Decal, [&](auto picture, int price) {
        decals.push_back(DecalMaterial(std::move(picture)));
        decalPrices.push_back(price);
    });
    PaintList(engine, file, "treads", LookKind::Tread, [&](auto picture, int price) {
        treads.push_back(std::move(picture));
        treadPrices.push_back(price);
    });
    PaintList(engine, file, "flags", LookKind::Flag, [&](auto picture, int price) {
        flags.push_back(std::move(picture));
        flagPrices.push_back(price);
    });
}

void FitStoredLooks(engine::Engine& engine, int carId, const CarLooks& looks,
                    const CarLookParts& parts) {
    using namespace kestrion;
    // The decal replaces the body's whole material, not just its picture. When "IsTextured" is off
    // or no decal was painted, the body keeps the material it came with.
    if (parts.body && GetBool(engine, keys::IsTextured(carId)))
        if (auto* decal = StoredItem(engine, keys::BodyTextureIsBuyed(carId), looks.decals))
            if (auto* renderer = parts.body->GetComponent<engine::MeshRenderer>())
                renderer->SetMaterial(*decal);
    if (parts.tyre)
        if (auto* tread = StoredItem(engine, keys::TireTextureIsBuyed(carId), looks.treads)) {
            parts.tyre->SetColor("_BaseColor", engine::Color::White());
            parts.tyre->SetMainTexture(*tread);
        }
    if (parts.flag)
        if (auto* flag = StoredItem(engine, keys::FlagTextureIsBuyed(carId), looks.flags))
            parts.flag->SetMainTexture(*flag);
    // This is set both ways and does not depend on a flag picture having been fitted, so a flag
    // already showing is hidden when the stored value is false.
    if (parts.flagObject) parts.flagObject->SetActive(GetBool(engine, keys::IsFlag(carId)));
}

} // namespace scenes

// Reading the menu's data files.
#include "scenes/menu/MenuData.h"

#include "scenes/AssetJson.h"

namespace scenes {

using nlohmann::json;

namespace {

// A missing key and a value of another type both give an empty string; without the type check, get
// would throw on a number or null.
std::string StringAt(const json& object, const char* key) {
    auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// A number written in quotes counts as no number and gives the fallback.
float NumberAt(const json& object, const char* key, float fallback) {
    auto it = object.find(key);
    return it != object.end() && it->is_number() ? it->get<float>() : fallback;
}

} // namespace

std::string GameLinks::StoreDetailsLink() const {
    return storeAppScheme + "://details?id=" + packageId;
}

// Returns a reference, so the empty result has to be a static that outlives the call. A found text
// stays valid only as long as this MenuData and its entry do.
const std::string& MenuData::Text(const std::string& name) const {
    static const std::string missing;
    auto it = texts.find(name);
    return it == texts.end() ? missing : it->second;
}

std::string MenuData::ShareText() const {
    return sharePraise + " " + shareTitle + "\n" + shareDownload + "\n" + links.storePage;
}

// Starts from the defaults and overwrites what the two files supply. The picture and filter lists
// hold at least one entry on return.
MenuData LoadMenuData(engine::Engine& engine) {
    MenuData data;
    json settings = ReadAssetJson(engine, "settings.json");
    data.links.storePage = engine.application().storePageUrl;
    // The application's own address wins; the file's is used only when that is empty. It sits at
    // the top level of settings.json, so it is read even when "links" is absent.
    if (data.links.storePage.empty()) data.links.storePage = StringAt(settings, "storePage");
    if (auto links = settings.find("links"); links != settings.end() && links->is_object()) {
        data.links.telegram = StringAt(*links, "telegram");
        data.links.instagram = StringAt(*links, "instagram");
        data.links.contactEmail = StringAt(*links, "contactEmail");
        data.links.packageId = StringAt(*links, "packageId");
        data.links.storeAppScheme = StringAt(*links, "storeAppScheme");
        data.links.storeAppPackage = StringAt(*links, "storeAppPackage");
    } else {
        engine.log().Error("settings.json has no links");
    }

    json menu = ReadAssetJson(engine, "menu.json");
    // The fraction is dropped before the range check: 16.9 passes as 16, while 0.5 becomes 0 and
    // is rejected, leaving the default.
    const int limit = static_cast<int>(NumberAt(menu, "nameCharacterLimit", 16));
    if (limit >= 1 && limit <= 64)
        data.nameCharacterLimit = limit;
    else
        engine.log().Error("menu.json: nameCharacterLimit must be 1 to 64");
    // Entries that aren't objects are skipped, since value() throws on them; later pictures then
    // move up an index. A missing colour is passed on as null along with its fallback.
    if (auto list = menu.find("profilePictures"); list != menu.end() && list->is_array())
        for (const json& p : *list)
            if (p.is_object())
                data.pictures.push_back(
                    {ColorFromJson(p.value("back", json()), engine::Color::White()),
                     ColorFromJson(p.value("face", json()), {0, 0, 0, 1})});
    if (auto list = menu.find("filters"); list != menu.end() && list->is_array())
        for (const json& f : *list)
            if (f.is_object())
                data.filters.push_back(
                    {StringAt(f, "name"),
                     ColorFromJson(f.value("tint", json()), engine::Color::White()),
                     NumberAt(f, "saturation", 1), NumberAt(f, "contrast", 1)});
    if (data.pictures.empty()) data.pictures.push_back({engine::Color::White(), {0, 0, 0, 1}});
    // Only the name is given, so tint, saturation and contrast keep defaults that leave colours
    // unchanged.
    if (data.filters.empty()) data.filters.push_back({"Natural"});
    if (auto share = menu.find("share"); share != menu.end() && share->is_object()) {
        data.sharePraise = StringAt(*share, "praise");
        data.shareTitle = StringAt(*share, "title");
        data.shareDownload = StringAt(*share, "download");
    }
    // Values that aren't strings are left out, and Text then answers with an empty string for
    // their keys.
    if (auto texts = menu.find("texts"); texts != menu.end() && texts->is_object())
        for (auto& [key, value] : texts->items())
            if (value.is_string()) data.texts[key] = value.get<std::string>();
    return data;
}

} // namespace scenes

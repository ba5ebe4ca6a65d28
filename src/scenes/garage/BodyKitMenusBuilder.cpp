// The body-kit and horn menus, filled from assets/garage.json ("bodyKit", "horns") and wired
// to their categories and to the car models' special items, light-bar rig and cabin.
#include "scenes/garage/BodyKitMenusBuilder.h"

#include "garage/BodyKitMembers.h"
#include "garage/HornSoundCategory.h"
#include "platform/audio/AudioClips.h"
#include "scenes/AssetJson.h"
#include "scenes/MapScene.h"
#include "scenes/cars/CarParts.h"

namespace scenes {

namespace {

using engine::GameObject;
using kestrion::BodyKitCategory;
using kestrion::BodyKitMember;
using nlohmann::json;

// Builds the seven menus of the strip's body section: five rig members, the special items and the
// horns. BuildBodyKitMenus first copies the car models' parts into the garage manager, then reads
// garage.json and hands each category to a helper. The helper fills the category's prices and
// locks, makes its menu and adds its strip button. Prices and locks are indexed by item id
// throughout, so wherever buttons stand in another order the locks are sorted back by id.
constexpr float kRowTop = 18, kRowBottom = -48, kSingleRow = -10;
constexpr size_t kRowLength = 8;

// The member's price list at its key, one price per item; what is missing costs nothing.
std::vector<int> Prices(engine::Engine& engine, const json& data, const char* key, size_t count) {
    // Entries that are negative or not whole numbers become 0 but keep their place, so later
    // prices stay with their items. With a count of 4, the list [500, -20, "x"] gives 500, 0, 0, 0
    // and one logged error for its length.
    std::vector<int> prices;
    auto it = data.find(key);
    if (it != data.end() && it->is_array())
        for (const json& v : *it)
            prices.push_back(v.is_number_integer() ? std::max(v.get<int>(), 0) : 0);
    if (prices.size() != count)
        engine.log().Error("garage.json: " + std::string(key) + " should list " +
                           std::to_string(count) + " prices");
    // Pads a short list with free items and cuts a long one, so callers can index the result by
    // any id below count.
    prices.resize(count, 0);
    return prices;
}

// Positions count from zero in the code but from one on the buttons.
std::string Numbered(int position) {
    return std::to_string(position + 1);
}

// Item buttons for `ids` in one row, or two when they are many; locks in the order of `ids`.
std::vector<engine::Ref<GameObject>> Rows(const GarageUi& g, GameObject& menu, const char* handler,
                                          const std::vector<int>& ids,
                                          const std::function<std::string(int)>& label) {
    if (ids.size() <= kRowLength) return g.ItemRow(menu, handler, ids, kSingleRow, label);
    // Rounds up, so the upper row gets the odd item: 11 ids split into 6 above and 5 below.
    size_t half = (ids.size() + 1) / 2;
    auto locks = g.ItemRow(menu, handler, {ids.begin(), ids.begin() + static_cast<long>(half)},
                           kRowTop, label);
    // The lower row's locks are appended after the upper row's, which keeps lock k with ids[k].
    // SpecialMenu depends on this when it sorts the locks by id.
    for (auto& lock : g.ItemRow(menu, handler, {ids.begin() + static_cast<long>(half), ids.end()},
                                kRowBottom, label))
        locks.push_back(lock);
    return locks;
}

// A car without the member's parts gets its strip button disabled under a cover; pressing the
// cover tells the player why (mode 3).
void Restrict(const GarageUi& g, BodyKitCategory& c, engine::Button& button) {
    const BodyKitMember& m = c.member();
    // A member without a button field gets no cover, and its category keeps no reference to the
    // strip button.
    if (!m.buttonField) return;
    c.categoryButton = button;
    engine::Vector2 size = button.gameObject().GetComponent<engine::RectTransform>()->sizeDelta;
    // The cover is a child of the strip button, centred on it and of the same size, so it takes
    // the presses meant for the button while it is shown. It starts hidden, and the category keeps
    // both references to switch them later.
    engine::Button& cover = ui::Button(button.gameObject(), m.coverField, "", {{0, 0}, size},
                                       {0.05f, 0.05f, 0.06f, 0.72f}, g.art.ui.Colour("textDim"),
                                       {&g.garage, m.info.manager, 3});
    cover.gameObject().SetActive(false);
    c.categoryCover = cover.gameObject();
}

void RigMemberMenu(const GarageUi& g, BodyKitCategory& c, const json& data, int slot) {
    const BodyKitMember& m = c.member();
    // Ids run from 0 to count - 1 without gaps, so the same number serves as item id, price index
    // and lock index.
    c.prices = Prices(g.garage.engine(), data, m.priceField, static_cast<size_t>(m.count));
    GameObject& menu = g.CategoryMenu(m.info, m.info.caption);
    std::vector<int> ids;
    for (int id = 0; id < m.count; ++id)
        ids.push_back(id);
    c.locks = Rows(g, menu, m.item, ids, Numbered);
    Restrict(g, c, g.StripButton(GarageUi::kBody, slot, m.info.caption, m.info));
}

// The entries a car's menu offers, as listed; ids that are no entry are left out.
std::vector<int> Entries(engine::Engine& engine, const json& data, const char* menu, int count) {
    std::vector<int> ids;
    auto it = data.find(menu);
    if (it == data.end() || !it->is_array()) return ids;
    for (const json& v : *it) {
        // A value that is no whole number becomes -1 and so falls into the rejecting branch with
        // the ids out of range. With a count of 5, the list [2, 9, "a"] yields just 2 and logs the
        // other two.
        int id = v.is_number_integer() ? v.get<int>() : -1;
        if (id >= 0 && id < count)
            ids.push_back(id);
        else
            engine.log().Error("garage.json: " + std::string(menu) + " lists no special item " +
                               v.dump());
    }
    return ids;
}

// The cabin colours of car 10, shown while one of its cabins is chosen.
void CabinButtons(const GarageUi& g, GameObject& menu) {
    const InterfaceData& look = g.art.ui;
    kestrion::SportiMenuManager& s = g.garage;
    // Left of the cabin's row of three items.
    float x = -390;
    // Each tuple names the manager's field to fill, the button, its text and the mode passed to
    // the handler. The buttons go leftwards from x = -390, the second at -550; being 150 wide,
    // they keep a gap of 10.
    for (auto [field, name, text, mode] :
         {std::tuple{&s.BlackColorBtn, "BlackColorBtn", "cabinBlack", 1},
          {&s.CarBodyColorBtn, "CarBodyColorBtn", "cabinBody", 0}}) {
        engine::Button& button = ui::Button(
            menu, name, g.data.Text(text), {{x, kSingleRow}, {150, 56}}, look.Colour("accent"),
            look.Colour("text"), {&s, "NissanCabinColorManager", mode});
        // Both start hidden, and the manager's fields are what later code can show them through.
        button.gameObject().SetActive(false);
        *field = button.gameObject();
        x -= 160;
    }
}

void SpecialMenu(const GarageUi& g, BodyKitCategory& c, const json& data, int slot) {
    const BodyKitMember& m = c.member();
    engine::Engine& engine = g.garage.engine();
    // Counts the items found on the car models, so SpecialItemObj must be filled before this runs.
    // If it is empty, each listed id is rejected and a car's menu offers nothing but "none".
    int entries = static_cast<int>(g.garage.SpecialItemObj.size());
    // The id of "none" is the highest price index, hence the extra place. Its price is then set to
    // 0 whatever the file says.
    c.prices = Prices(engine, data, m.priceField, static_cast<size_t>(m.noneItem) + 1);
    c.prices[static_cast<size_t>(m.noneItem)] = 0;
    // One place per id, empty at first; ids that no car's menu offers keep an empty reference.
    c.locks.assign(c.prices.size(), {});
    GameObject& menu = g.CategoryMenu(m.info, m.info.caption);
    for (size_t i = 0; i < m.carMenus.size(); ++i) {
        const char* field = m.carMenus[i].field;
        // A car entry without a field has no menu, and its place in c.carMenus is left as it was.
        if (!field) continue;
        GameObject& carMenu = ui::Node(menu, field, {{0, 0}, {1280, 220}});
        std::vector<int> ids = Entries(engine, data, field, entries);
        // "None" goes last and counts towards the row length, so a car with eight items already
        // gets two rows, of 5 and 4.
        ids.push_back(m.noneItem);
        // The number shown is the position within this car's menu, not the id: the ids 4 and 7
        // read 1 and 2.
        auto label = [&](int id) {
            if (id == m.noneItem) return g.data.Text("none");
            return Numbered(static_cast<int>(std::find(ids.begin(), ids.end(), id) - ids.begin()));
        };
        std::vector<engine::Ref<GameObject>> locks = Rows(g, carMenu, m.item, ids, label);
        // Rows returns the locks in button order, while the category looks them up by id. For the
        // ids 4 and 7, locks[1] goes to c.locks[7].
        for (size_t k = 0; k < ids.size(); ++k) {
            size_t id = static_cast<size_t>(ids[k]);
            // "None" is always bought: its button carries no lock.
            if (ids[k] == m.noneItem)
                locks[k]->SetActive(false);
            else
                c.locks[id] = locks[k];
        }
        if (m.carMenus[i].car == BodyKitCategory::kZamyad) CabinButtons(g, carMenu);
        carMenu.SetActive(false);
        c.carMenus[i] = carMenu;
    }
    Restrict(g, c, g.StripButton(GarageUi::kBody, slot, m.info.caption, m.info));
}

void HornMenu(const GarageUi& g, const json& data, int slot) {
    auto& horns = *g.garage.Find<kestrion::HornSoundCategory>();
    auto& clips = g.garage.engine().Service<engine::AudioClips>();
    horns.HornClips = clips.Horns();
    const auto& info = kestrion::HornSoundCategory::kInfo;
    // The clips decide how many horns there are, and the price list is fitted to that number. The
    // clips must therefore be stored first.
    horns.prices = Prices(g.garage.engine(), data, "HornSoundPrice", horns.HornClips.size());
    GameObject& menu = g.CategoryMenu(info, info.caption);
    std::vector<int> ids;
    for (int id = 0; id < static_cast<int>(horns.HornClips.size()); ++id)
        ids.push_back(id);
    horns.locks = Rows(g, menu, "HornSound", ids, Numbered);
    horns.CurrentClip = AddSoundSource(menu, "CurrentClip", clips.Horn(0));
    g.StripButton(GarageUi::kBody, slot, info.caption, info);
}

} // namespace

void BuildBodyKitMenus(const GarageUi& g) {
    kestrion::SportiMenuManager& s = g.garage;
    // The parts are searched from the container that holds the cars, reached through the first
    // car's parent. Without a car or a parent the manager's lists stay as they are.
    if (!s.Cars.empty() && s.Cars.front() && s.Cars.front()->transform().parent()) {
        CarGarageParts parts =
            FindCarGarageParts(s.Cars.front()->transform().parent()->gameObject());
        s.SpecialItemObj = parts.SpecialItemObj;
        s.LightBarObJects = parts.LightBarObJects;
        s.ZamyadCabin = parts.ZamyadCabin;
    }
    json file = ReadAssetJson(s.engine(), "garage.json");
    const json& kit = JsonObject(file, "bodyKit");
    // The last argument is the button's slot in the strip, so each menu needs its own. Find's
    // result is dereferenced at once, which means the categories must already exist when the menus
    // are built.
    RigMemberMenu(g, *s.Find<kestrion::FrontBumpersCategory>(), kit, 0);
    RigMemberMenu(g, *s.Find<kestrion::RearBumpersCategory>(), kit, 1);
    RigMemberMenu(g, *s.Find<kestrion::SideSkirtCategory>(), kit, 2);
    RigMemberMenu(g, *s.Find<kestrion::RoofBoxCategory>(), kit, 3);
    RigMemberMenu(g, *s.Find<kestrion::LightBarCategory>(), kit, 4);
    SpecialMenu(g, *s.Find<kestrion::SpecialItemCategory>(), kit, 5);
    HornMenu(g, JsonObject(file, "horns"), 6);
}

} // namespace scenes

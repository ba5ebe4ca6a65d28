// Level map layout: the first map on the right, the second on the left, off-road chains in two
// rows of six and rally levels in one row.
#include "scenes/ui/LevelMapBuilder.h"

#include "flow/LevelGroups.h"
#include "platform/anim/AnimatorPresets.h"
#include "scenes/ui/ProgrammerArt.h"
#include "scenes/ui/UiKit.h"

#include <cstdio>

namespace scenes {

using engine::GameObject;
using engine::Vector2;

namespace {

// Lays out the level map and connects it to the level manager. The map panel is created on first
// use and found again afterwards, so BuildLevelButtons can run for several id ranges that fill one
// panel and one pair of id-indexed lists. A level's group decides its parent node, its shown
// number and its spot. BuildLevelDetail adds the chosen level's panel under the same root node
// with the animator that slides it, and ApplyLevelTable supplies rewards, time limits and
// backgrounds.
constexpr Vector2 kButtonSize{78, 62};
const ui::Place kDetailShown{{0, -30}, {720, 600}};
// The panel is 600 high, so at -760 its top edge is at -460, below the screen's bottom edge at
// -360. A taller panel needs a lower hidden position.
constexpr Vector2 kDetailHidden{0, -760};
// Distance between button centres; with buttons 78 wide it leaves 14 between them.
constexpr float kButtonStep = 92;

std::string LevelName(int id) {
    char name[12];
    // Pads to two digits, so id 7 gives "Level07". The buffer takes up to six digits, and snprintf
    // cuts off a longer number instead of writing past the end.
    std::snprintf(name, sizeof name, "Level%02d", id);
    return name;
}

// The node that holds the map panel and the detail panel, and the detail panel's animator.
GameObject& LevelMap(GameObject& canvas) {
    // Whichever builder runs first creates the node and the other finds it, so buttons and detail
    // panel can be built in either order.
    if (engine::Transform* existing = canvas.transform().Find("LevelMap"))
        return existing->gameObject();
    return ui::FillNode(canvas, "LevelMap");
}

GameObject& MapPanel(GameObject& canvas, const SceneArt& art) {
    GameObject& map = LevelMap(canvas);
    // Later calls return the panel from the first one, which keeps titles and columns from being
    // added again for each id range.
    if (engine::Transform* existing = map.transform().Find("MapPanel"))
        return existing->gameObject();
    const InterfaceData& ui = art.ui;
    GameObject& panel =
        ui::Panel(map, "MapPanel", {{0, -40}, {1240, 610}}, ui.Colour("panel")).gameObject();
    ui::Label(panel, "Title", ui.Text("mapTitle"), {{0, 270}, {500, 50}}, 32, ui.Colour("accent"));
    const char* names[2] = {"FirstMap", "SecondMap"};
    const char* titles[2] = {"firstMap", "secondMap"};
    // Inside this loop "map" is the column's index and hides the node of the same name above.
    for (int map = 0; map < 2; ++map) {
        // The first map goes to the right. Columns 600 wide at 305 and -305 leave 10 units between
        // them.
        GameObject& column =
            ui::Node(panel, names[map], {{map == 0 ? 305.f : -305.f, -30}, {600, 520}});
        ui::Label(column, "Title", ui.Text(titles[map]), {{0, 225}, {560, 40}}, 28,
                  ui.Colour("text"));
        // GroupNode looks up "OffRoad" and "Rally" by path under the column's name, so these names
        // and their nesting must match the strings there.
        GameObject& offRoad = ui::Node(column, "OffRoad", {{0, 75}, {580, 220}});
        ui::Label(offRoad, "Title", ui.Text("offRoad"), {{0, 85}, {560, 34}}, 22,
                  ui.Colour("textDim"));
        GameObject& rally = ui::Node(column, "Rally", {{0, -130}, {580, 140}});
        ui::Label(rally, "Title", ui.Text("rally"), {{0, 45}, {560, 34}}, 22, ui.Colour("textDim"));
    }
    return panel;
}

// Where a level's button sits within its group node, right to left as Persian reads.
Vector2 ButtonSpot(int id) {
    // The id must belong to a group, as the result is used without a check.
    auto group = kestrion::GroupOf(id);
    int k = id - group->firstId;
    int column = k % 6, row = k / 6;
    // Column 0 is the rightmost at 230 and column 5 the leftmost at -230. The seventh level of a
    // group has k = 6, which gives column 0 of row 1 and so starts again at the right.
    float x = (2.5f - column) * kButtonStep;
    // Off-road rows sit at 15 and -95. Rally ignores the row, so a seventh rally level would land
    // on top of the first.
    float y = group->rally ? -15.f : (row == 0 ? 15.f : -15.f - 80.f);
    return {x, y};
}

GameObject& GroupNode(GameObject& panel, int id) {
    auto group = kestrion::GroupOf(id);
    // Map scene 2 is the first map and any other value counts as the second. The path has to exist
    // under the panel, because the lookup result is dereferenced directly.
    std::string path = std::string(group->mapScene == 2 ? "FirstMap" : "SecondMap") + "/" +
                       (group->rally ? "Rally" : "OffRoad");
    return panel.transform().Find(path)->gameObject();
}

} // namespace

// May be called once per id range, with both ends included. An id indexes the manager's lists
// directly, so it has to be from 0 to kLevelCount - 1.
void BuildLevelButtons(GameObject& canvas, kestrion::LevelManager& levels, const SceneArt& art,
                       int firstId, int lastId) {
    GameObject& panel = MapPanel(canvas, art);
    // Sizes both lists in full up front, so ranges can be built in any order; the test skips this
    // on later calls and leaves the entries of earlier ranges alone.
    if (levels.levels.size() < static_cast<size_t>(kestrion::kLevelCount)) {
        levels.levels.resize(kestrion::kLevelCount);
        levels.levelsCompleteImage.resize(kestrion::kLevelCount);
    }
    for (int id = firstId; id <= lastId; ++id) {
        auto group = kestrion::GroupOf(id);
        // The caption is the number within the group, while the handler receives the global id, so
        // two buttons may show the same number and still choose different levels.
        engine::Button& button =
            ui::Button(GroupNode(panel, id), LevelName(id), std::to_string(group->ShownNumber(id)),
                       {ButtonSpot(id), kButtonSize}, art.ui.Colour("panelLight"),
                       art.ui.Colour("text"), {&levels, "LevelIDChecker", id});
        // Hangs over the button's top right corner: the mark reaches 45 across and 37 up, while
        // the button ends at 39 and 31.
        engine::Image& mark =
            ui::Picture(button.gameObject(), "Complete", {{32, 24}, {26, 26}}, art.check);
        levels.levels[id] = button;
        levels.levelsCompleteImage[id] = mark.gameObject();
    }
}

// Call this once per canvas: unlike the map panel, there is no search for an existing detail
// panel, so another call would add a second panel and animator.
void BuildLevelDetail(GameObject& canvas, kestrion::LevelManager& levels, const SceneArt& art) {
    const InterfaceData& ui = art.ui;
    engine::Color text = ui.Colour("text"), dim = ui.Colour("textDim");
    GameObject& map = LevelMap(canvas);
    GameObject& detail =
        ui::Panel(map, "LevelDetail", kDetailShown, ui.Colour("panelSolid")).gameObject();
    levels.Einveronment_Back = ui::Picture(detail, "Background", {{0, 170}, {700, 250}},
                                           art::Flat(), engine::Color::White());
    // Darkens the upper part of the picture behind the title and number; it is added after the
    // picture so that it lies over it.
    ui::Panel(detail, "TitleStrip", {{0, 255}, {700, 70}}, {0, 0, 0, 0.45f});
    levels.LevelTiltle = ui::Label(detail, "Title", "", {{60, 255}, {400, 50}}, 30, text,
                                   engine::TextAnchor::MiddleRight);
    levels.LevelIndex =
        ui::Label(detail, "Number", "", {{-200, 255}, {120, 60}}, 40, ui.Colour("accent"));

    GameObject& stars = ui::Node(detail, "Stars", {{0, 110}, {300, 80}});
    levels.Stars.clear();
    // Star 1 is the rightmost at 80, followed by 0 and -80, in the same right-to-left order as the
    // buttons. They begin in the dim colour.
    for (int i = 0; i < 3; ++i)
        levels.Stars.emplace_back(ui::Picture(stars, "Star" + std::to_string(i + 1),
                                              {{(1 - i) * 80.f, 0}, {70, 70}}, art.star, dim));

    // One row per reward tier: its stars, its time limit and its reward.
    engine::Ref<engine::Text>* times[3] = {&levels.Time_1nd_txt, &levels.Time_2nd_txt,
                                           &levels.Time_3nd_txt};
    engine::Ref<engine::Text>* rewards[3] = {&levels.Riward01_txt, &levels.Riward02_txt,
                                             &levels.Riward03_txt};
    GameObject& tiers = ui::Node(detail, "Tiers", {{0, -50}, {660, 190}});
    ui::Label(tiers, "TimeCaption", ui.Text("timeLimit"), {{20, 85}, {160, 30}}, 20, dim);
    ui::Label(tiers, "RewardCaption", ui.Text("reward"), {{-200, 85}, {160, 30}}, 20, dim);
    for (int tier = 0; tier < 3; ++tier) {
        GameObject& row = ui::Node(tiers, "Tier" + std::to_string(tier + 1),
                                   {{0, 40.f - tier * 52.f}, {660, 48}});
        // Tier 0 shows three stars, tier 1 two and tier 2 one, so the first time and reward belong
        // to the three-star result. The stars run leftwards from 250 in steps of 34.
        for (int s = 0; s < 3 - tier; ++s)
            ui::Picture(row, "Star" + std::to_string(s + 1), {{250.f - s * 34.f, 0}, {30, 30}},
                        art.star, ui.Colour("coin"));
        *times[tier] = ui::Label(row, "Time", "", {{20, 0}, {160, 44}}, 26, text);
        *rewards[tier] = ui::Label(row, "Reward", "", {{-180, 0}, {140, 44}}, 26, text,
                                   engine::TextAnchor::MiddleRight);
        ui::Picture(row, "Coin", {{-270, 0}, {34, 34}}, art.coin);
    }

    GameObject& best = ui::Node(detail, "Best", {{0, -200}, {660, 44}});
    ui::Label(best, "Caption", ui.Text("bestTime"), {{140, 0}, {240, 44}}, 24, dim,
              engine::TextAnchor::MiddleRight);
    levels.bestTIme_txt = ui::Label(best, "Time", "", {{-60, 0}, {160, 44}}, 28, text);

    ui::Button(detail, "StartButton", ui.Text("start"), {{160, -260}, {240, 64}},
               ui.Colour("accent"), text, {&levels, "LoadLevel", {}});
    ui::Button(detail, "BackButton", ui.Text("back"), {{-160, -260}, {240, 64}},
               ui.Colour("panelLight"), text, {&levels, "SelectLevelMenu", 1});

    // Off screen below until "EnterLevelAnim" slides it up.
    auto controller = std::make_shared<engine::AnimatorController>();
    engine::AddPanelLayer(
        *controller, "LevelDetail", engine::PanelSwitch::Bool("EnterLevelAnim"),
        engine::panel_motion::Slide("LevelDetail", kDetailHidden, kDetailShown.position), 0.35f);
    // The animator sits on the root node rather than on the panel, because the slide refers to the
    // panel by the name "LevelDetail".
    auto& animator = map.AddComponent<engine::Animator>();
    animator.SetController(controller);
    levels.Anim = animator;
}

void ApplyLevelTable(kestrion::LevelManager& levels, const LevelTable& table) {
    levels.LevelRiward = table.LevelRiward;
    levels.Time_1nd = table.Time_1nd;
    levels.Time_2nd = table.Time_2nd;
    levels.Time_3nd = table.Time_3nd;
    levels.BtnColor = table.BtnColor;
    // Emptying the list first keeps a second call from appending the backgrounds again and keeps
    // their order that of the table.
    levels.Einveronment_Level_Back.clear();
    for (const LandscapeRecipe& recipe : table.backgrounds)
        levels.Einveronment_Level_Back.push_back(art::Landscape(recipe));
}

} // namespace scenes

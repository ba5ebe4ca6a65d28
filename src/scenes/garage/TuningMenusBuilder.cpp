// Rims, width and suspension, engine, brake and steering: their menus filled from the garage
// data and wired to their categories.
#include "scenes/garage/TuningMenusBuilder.h"

#include "garage/BrakeUpCategory.h"
#include "garage/EngineUpCategory.h"
#include "garage/RimsCategory.h"
#include "garage/SteerAngleCategory.h"
#include "garage/WheelSuspentionCategory.h"
#include "garage/WheelWidthCategory.h"

namespace scenes {

namespace {

using engine::GameObject;
using kestrion::CategoryInfo;

// The rims' two item rows and the front and rear sliders share these heights, so a change here
// moves both layouts.
constexpr float kRowTop = 18, kRowBottom = -48;

// Makes the function that turns an item's id into its caption. The word is captured by value, so
// the function stays usable after the caller's temporary string is gone. With an empty word and
// shift 1, id 0 reads "1"; with a word and shift 0 it reads "0", a space and the word.
std::function<std::string(int)> Numbered(const std::string& word, int shift) {
    return [word, shift](int id) {
        return word.empty() ? std::to_string(id + shift) : std::to_string(id + shift) + " " + word;
    };
}

void RimsMenu(const GarageUi& g) {
    auto& rims = *g.garage.Find<kestrion::RimsCategory>();
    rims.prices = g.data.rimPrices;
    // A shorter price list is padded with zeros and a longer one cut, so there is exactly one
    // price per rim style whatever the data holds.
    rims.prices.resize(kestrion::RimsCategory::kStyleCount, 0);
    GameObject& menu = g.CategoryMenu(rims.kInfo, g.data.Text("rims"));
    // Integer division, so the two rows cover all the styles only while kStyleCount is even.
    constexpr int kHalf = kestrion::RimsCategory::kStyleCount / 2;
    rims.locks = g.ItemRow(menu, "Rims", 0, kHalf, kRowTop, Numbered("", 1));
    // The second row takes the ids from kHalf on, and its locks go behind the first row's. Keep
    // the rows in this order, since the lock list carries no ids of its own, only positions.
    for (auto& lock : g.ItemRow(menu, "Rims", kHalf, kHalf, kRowBottom, Numbered("", 1)))
        rims.locks.push_back(lock);
    g.StripButton(GarageUi::kUpgrade, 0, g.data.Text("rims"), rims.kInfo);
}

// Two sliders, front over rear, each bound to its handler.
void AxleSliders(const GarageUi& g, GameObject& menu, SliderRange range, const char* frontHandler,
                 const char* rearHandler, engine::Ref<engine::Slider>& front,
                 engine::Ref<engine::Slider>& rear, const char* names[2]) {
    const InterfaceData& look = g.art.ui;
    float y = kRowTop;
    // The tuples are copied into the list, so they carry pointers to the two slider references;
    // that is how the assignment below reaches the category's own fields. The front entry must
    // come first, because y starts at the top row and drops to the bottom one after a pass.
    for (auto [slider, handler, label, name] :
         {std::tuple{&front, frontHandler, g.data.Text("front"), names[0]},
          {&rear, rearHandler, g.data.Text("rear"), names[1]}}) {
        ui::Label(menu, std::string(name) + "Label", label, {{420, y}, {160, 40}}, 26,
                  look.Colour("text"), engine::TextAnchor::MiddleRight);
        engine::Slider& s =
            ui::Slider(menu, name, {{-60, y}, {760, 28}}, range.minValue, range.maxValue,
                       range.minValue, look.Colour("sliderBack"), look.Colour("sliderFill"));
        // The handler travels as a string, so the compiler can't catch a misspelt name here or in
        // the calls below.
        ui::OnChange(s, {&g.garage, handler, {}});
        *slider = s;
        y = kRowBottom;
    }
}

// Width and suspension differ only in data, names and handlers. Each price is a single value for
// the whole category, unlike the per-item lists of the rims and stages.
void WheelSliderMenus(const GarageUi& g) {
    auto& width = *g.garage.Find<kestrion::WheelWidthCategory>();
    width.WheelWidthPrice = g.data.widthPrice;
    GameObject& widthMenu = g.CategoryMenu(width.kInfo, g.data.Text("width"));
    const char* widthNames[2] = {"FrontwidthSlider", "RearwidthSlider"};
    AxleSliders(g, widthMenu, g.data.width, "FrontWheelWidth", "RearWheelWidth",
                width.FrontwidthSlider, width.RearwidthSlider, widthNames);
    g.StripButton(GarageUi::kUpgrade, 1, g.data.Text("width"), width.kInfo);

    auto& suspension = *g.garage.Find<kestrion::WheelSuspentionCategory>();
    suspension.WheelSuspentionPrice = g.data.suspensionPrice;
    GameObject& suspensionMenu = g.CategoryMenu(suspension.kInfo, g.data.Text("suspension"));
    const char* suspensionNames[2] = {"FrontSuspentionSlider", "RearSuspentionSlider"};
    AxleSliders(g, suspensionMenu, g.data.suspension, "FrontWheelSuspention", "RearWheelSuspention",
                suspension.FrontSuspentionSlider, suspension.RearSuspentionSlider, suspensionNames);
    g.StripButton(GarageUi::kUpgrade, 2, g.data.Text("suspension"), suspension.kInfo);
}

// Shared by engine, brake and steering. The length of the price list decides how many stage
// buttons appear, so adding a stage means adding a price. The slot is the position of the
// category's button in the upgrade section.
void StageMenu(const GarageUi& g, kestrion::StageCategory& stages, const CategoryInfo& info,
               const char* handler, const std::vector<int>& prices, const std::string& title,
               int slot) {
    stages.prices = prices;
    GameObject& menu = g.CategoryMenu(info, title);
    int count = static_cast<int>(prices.size());
    stages.locks = g.ItemRow(menu, handler, 0, count, -10, Numbered(g.data.Text("stage"), 0));
    // Rebuilt in step with the locks, so that marker i and lock i belong to the same stage.
    stages.inUseMarkers.clear();
    for (const auto& lock : stages.locks) {
        // The button is reached through the lock's parent, so a lock has to stay a direct child of
        // its button.
        GameObject& button = lock->transform().parent()->gameObject();
        engine::Image& marker =
            ui::Panel(button, "InUse", {{0, -36}, {90, 6}}, g.art.ui.Colour("complete"));
        // The bar lies on top of the button and must not take the pointer hits meant for it.
        marker.raycastTarget = false;
        marker.gameObject().SetActive(false);
        stages.inUseMarkers.emplace_back(marker.gameObject());
    }
    g.StripButton(GarageUi::kUpgrade, slot, title, info);
}

} // namespace

// The Find results are dereferenced at once, so the garage object must already carry all six
// category components when this runs. Rims, width and suspension take slots 0 to 2 and the stage
// menus 3 to 5; a new category needs a slot of its own.
void BuildTuningMenus(const GarageUi& g) {
    RimsMenu(g);
    WheelSliderMenus(g);
    auto& engineStages = *g.garage.Find<kestrion::EngineUpCategory>();
    engineStages.EngineUp_Levels = g.data.engineLevels;
    StageMenu(g, engineStages, engineStages.kInfo, "EngineUp", g.data.enginePrices,
              g.data.Text("engine"), 3);
    auto& brake = *g.garage.Find<kestrion::BrakeUpCategory>();
    StageMenu(g, brake, brake.kInfo, "BrakeUp", g.data.brakePrices, g.data.Text("brake"), 4);
    auto& steer = *g.garage.Find<kestrion::SteerAngleCategory>();
    StageMenu(g, steer, steer.kInfo, "SteerAngle", g.data.steerPrices, g.data.Text("steer"), 5);
}

} // namespace scenes

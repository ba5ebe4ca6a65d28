// The free-roam interface. Positions are from the screen's centre in 1280x720 reference
// pixels, as on the level's driving screen: the bar along the top, buttons down the right.
#include "scenes/freeroam/FreeRoamHud.h"

#include "flow/GamePlayMAnager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "scenes/ui/UiKit.h"

namespace scenes {

using engine::Color;
using engine::GameObject;

namespace {

// The bar is centred at y 328 and is 64 high, so it ends at 360, the top edge of the 720-pixel
// reference screen. Its clock, fuel fill and coin label are handed to the manager as they are
// made.
void BuildTopBar(GameObject& hud, const FreeRoamUi& ui) {
    const DrivingLook& look = ui.look;
    kestrion::FreeRoamManager& m = ui.manager;
    const Color text = look.art.ui.Colour("text");
    GameObject& top =
        ui::Panel(hud, "TopBar", {{0, 328}, {1280, 64}}, look.hud.Colour("hudPanel")).gameObject();
    // The shared interface's clock, which free roam hides at its start.
    m.TimerUi =
        ui::Label(top, "Clock", kestrion::FormatLevelClock(0), {{0, 0}, {260, 56}}, 40, text)
            .gameObject();

    // Within the gauge the bar spans x -175 to 75 and the caption 90 to 190, leaving 15 pixels
    // between them.
    GameObject& gauge = ui::Node(top, "FuelGauge", {{330, 0}, {380, 56}});
    ui::Label(gauge, "Caption", ui.design.Text("fuel"), {{140, 0}, {100, 50}}, 26,
              look.art.ui.Colour("textDim"), engine::TextAnchor::MiddleRight);
    engine::Image& back =
        ui::Panel(gauge, "Back", {{-50, 0}, {250, 30}}, look.art.ui.Colour("sliderBack"));
    back.raycastTarget = false;
    // Three pixels smaller than the backing on each side, which leaves a border. The horizontal
    // fill method makes a partial level shorten the bar along its length.
    engine::Image& fill =
        ui::Panel(back.gameObject(), "Fill", {{0, 0}, {244, 24}}, ui.design.map.Colour("fuelCan"));
    fill.fillMethod = engine::Image::FillMethod::Horizontal;
    fill.raycastTarget = false;
    m.Fuel_Fill_Image = fill;

    GameObject& coins = ui::Node(top, "Coins", {{-420, 0}, {260, 56}});
    ui::Picture(coins, "CoinIcon", {{90, 0}, {44, 44}}, look.art.coin);
    // Right-aligned with its edge at x 65, just left of the icon that starts at 68, so a longer
    // number grows away from the coin.
    m.NewCoinValue = ui::Label(coins, "NewCoinValue", "+0", {{-10, 0}, {150, 50}}, 34,
                               look.art.ui.Colour("coin"), engine::TextAnchor::MiddleRight);
}

void BuildButtons(GameObject& hud, const FreeRoamUi& ui, DrivingPads& pads) {
    kestrion::FreeRoamManager& m = ui.manager;
    GameObject& column = ui::Node(hud, "Buttons", {{510, 120}, {230, 300}});
    // The column's centre is (510, 120), so the horn lands at (455, 220), in one row with
    // kPauseButton at (565, 220).
    HudButton(column, ui.look, "HornButton", "horn", {-55, 100}, {&m, "PlayHorn", {}});
    BuildDrivingButtons(column, ui.look, pads);
}

// Used on the driving screen and on the empty-tank card. The click has two bindings: the manager's
// DestroyObjects, bound first, then the loader's LoadScreen with 1.
void AddLeaveButton(GameObject& parent, const FreeRoamUi& ui, ui::Place place) {
    engine::Button& leave = ui::Button(
        parent, "BackToMenu", ui.design.Text("leave"), place, ui.look.art.ui.Colour("accent"),
        ui.look.art.ui.Colour("text"), {&ui.manager, "DestroyObjects", {}});
    leave.onClick.Bind(ui.loader, "LoadScreen", 1);
}

// Works on a copy of the text and replaces the first "{price}" only: with a price of 100, "Pay
// {price}" becomes "Pay 100". A text without the slot is returned unchanged.
std::string PriceLabel(const FreeRoamUi& ui) {
    std::string label = ui.design.Text("payRefill");
    const std::string slot = "{price}";
    if (auto at = label.find(slot); at != std::string::npos)
        label.replace(at, slot.size(), std::to_string(ui.design.refillPrice));
    return label;
}

// Both ways to pay, the quick button and the card's, use the same label and pass the same price to
// FullFuel, so the amount shown is the amount sent.
void BuildEmptyTank(GameObject& canvas, const FreeRoamUi& ui, FreeRoamHudParts& parts) {
    const DrivingLook& look = ui.look;
    kestrion::FreeRoamManager& m = ui.manager;
    const Color text = look.art.ui.Colour("text");
    const int price = ui.design.refillPrice;

    // On the driving screen, under the gauge: a quick paid refill while the tank is empty,
    // clear of the button column's top row (the horn) on its right.
    engine::Button& quick =
        ui::Button(canvas, "EmptyFuelButton", PriceLabel(ui), {{230, 262}, {300, 56}},
                   look.hud.Colour("brake"), text, {&m, "FullFuel", price});
    quick.gameObject().SetActive(false);
    m.Empty_FuelBtn = quick.gameObject();

    // The card is a child of this full-screen panel, so switching the panel shows or hides
    // everything on it.
    engine::Image& dim =
        ui::Panel(canvas, "EmptyFuelPanel", {{0, 0}, {1280, 720}}, look.hud.Colour("dim"));
    GameObject& card =
        ui::Panel(dim.gameObject(), "Panel", {{0, 0}, {620, 420}}, look.art.ui.Colour("panelSolid"))
            .gameObject();
    ui::Label(card, "Title", ui.design.Text("emptyTank"), {{0, 150}, {560, 70}}, 44,
              look.hud.Colour("lose"));
    ui::Button(card, "PayButton", PriceLabel(ui), {{0, 50}, {420, 72}},
               look.art.ui.Colour("panelLight"), text, {&m, "FullFuel", price});
    // Made without a handler, because the refuel video is created after the interface. The scene
    // binds it through this pointer.
    parts.videoButton = &ui::Button(card, "VideoButton", ui.design.Text("videoRefill"),
                                    {{0, -40}, {420, 72}}, look.hud.Colour("win"), text, {});
    AddLeaveButton(card, ui, {{0, -140}, {260, 64}});
    dim.gameObject().SetActive(false);
    m.EmptyFuelPanel = dim.gameObject();
}

void BuildNotices(GameObject& canvas, const FreeRoamUi& ui, FreeRoamHudParts& parts) {
    const DrivingLook& look = ui.look;
    GameObject& notices = ui::Node(canvas, "Notices", {{0, 200}, {760, 70}});
    // Each notice line is shown only while its message is up.
    engine::Text& notice =
        ui::Label(notices, "State", "", {{0, 0}, {740, 60}}, 32, look.art.ui.Colour("coin"));
    notice.gameObject().SetActive(false);
    ui.manager.state = notice;
    engine::Text& video =
        ui::Label(notices, "VideoState", "", {{0, 0}, {740, 60}}, 32, look.art.ui.Colour("coin"));
    video.gameObject().SetActive(false);
    parts.videoNotice = &video;

    engine::Image& loading =
        ui::Panel(canvas, "VideoLoading", {{0, 0}, {260, 120}}, look.hud.Colour("hudPanel"));
    ui::Label(loading.gameObject(), "Text", look.art.ui.Text("loading"), {{0, 0}, {240, 60}}, 26,
              look.art.ui.Colour("text"));
    loading.gameObject().SetActive(false);
    parts.videoLoading = &loading.gameObject();
}

} // namespace

FreeRoamHudParts BuildFreeRoamHud(const FreeRoamUi& ui) {
    FreeRoamHudParts parts;
    // The scene looks this node up by the name "Hud" to add the route map and to give the pause
    // menu its driving interface. The empty-tank panel and the notices hang from the canvas
    // instead, so hiding this node leaves them alone.
    GameObject& hud = ui::FillNode(ui.look.canvas, "Hud");
    // The pads are filled in two passes, here and by BuildButtons. Both need the same object,
    // which the scene later attaches to the controls.
    BuildDrivingControls(hud, ui.look, parts.pads);
    BuildTopBar(hud, ui);
    BuildButtons(hud, ui, parts.pads);
    AddLeaveButton(hud, ui, {{-520, 262}, {200, 52}});
    BuildEmptyTank(ui.look.canvas, ui, parts);
    BuildNotices(ui.look.canvas, ui, parts);
    return parts;
}

} // namespace scenes

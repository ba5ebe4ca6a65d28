// The garage interface: information panel, car buttons, the selected-car badge, the category
// strip with its tabs, the shared purchase panel, the notice dialog and the rotation area.
#include "scenes/garage/GarageUi.h"

#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorPresets.h"
#include "platform/physics/ScreenCollider2D.h"
#include "platform/ui/PageView.h"
#include "scenes/cars/CarCatalog.h"
#include "scenes/cars/CarParts.h"
#include "scenes/garage/GarageArt.h"
#include "scenes/ui/ProgrammerArt.h"

namespace scenes {

namespace {

using engine::Color;
using engine::GameObject;

// Builds the garage's whole interface under one root, "SportiUI", and stores the widgets in the
// garage manager and the menu manager, which drive them by these references. BuildGarageInterface
// wires the cars and then runs the build steps, all sharing one GarageUi and one Look. The root is
// left hidden, and the GarageUi is returned for the builders of the category menus.
// ExistingGarageUi makes the same handle again from the stored root, so it needs an interface that
// has been built.
constexpr float kStripY = -300, kTabsY = -215, kRailY = -352;
constexpr float kSlotWidth = 176, kSectionWidth = 1280;

// The palette's colours, looked up by name once and then passed to each build step.
struct Look {
    Color panel, light, text, dim, accent, coin, back, fill, preview;
};

// The preview colour is the slider's fill at 0.38 opacity, so the two always match in hue.
Look LookOf(const SceneArt& art) {
    const InterfaceData& ui = art.ui;
    Color fill = ui.Colour("sliderFill");
    return {ui.Colour("panel"),
            ui.Colour("panelLight"),
            ui.Colour("text"),
            ui.Colour("textDim"),
            ui.Colour("accent"),
            ui.Colour("coin"),
            ui.Colour("sliderBack"),
            fill,
            {fill.r, fill.g, fill.b, 0.38f}};
}

void Bar(GameObject& panel, const char* name, const std::string& label, float y, const Look& look,
         engine::Ref<engine::Image>& current, engine::Ref<engine::Image>& preview) {
    ui::Label(panel, std::string(name) + "Label", label, {{105, y}, {100, 30}}, 22, look.dim,
              engine::TextAnchor::MiddleRight);
    GameObject& back = ui::Panel(panel, name, {{-40, y}, {200, 14}}, look.back).gameObject();
    // The preview is made before the current bar and so lies beneath it, showing where it is the
    // longer one. With the current fill at 0.5 and the preview at 0.7, a paler stretch of 40 of
    // the 200 pixels is seen.
    for (auto [bar, colour, child] :
         {std::tuple{&preview, look.preview, "Preview"}, {&current, look.fill, "Current"}}) {
        engine::Image& image = ui::Panel(back, child, {{0, 0}, {200, 14}}, colour);
        // The bars change by their fill amount while their size stays at 200 by 14. Neither takes
        // presses.
        image.fillMethod = engine::Image::FillMethod::Horizontal;
        image.raycastTarget = false;
        *bar = image;
    }
}

// The texts start empty and the logo flat; the manager receives references to them and to the
// pairs of bar images, current and preview.
void BuildInfoPanel(const GarageUi& g, const Look& look) {
    kestrion::SportiMenuManager& s = g.garage;
    GameObject& panel =
        ui::Panel(g.root, "CarInfoPanel", {{-455, 140}, {340, 290}}, look.panel).gameObject();
    s.Currentlogo = ui::Picture(panel, "Currentlogo", {{120, 95}, {72, 72}}, art::Flat());
    s.CarCompanyCurrentTxt = ui::Label(panel, "CarCompanyCurrentTxt", "", {{-40, 115}, {220, 32}},
                                       24, look.dim, engine::TextAnchor::MiddleRight);
    s.CarModelCurrentTxt = ui::Label(panel, "CarModelCurrentTxt", "", {{-40, 78}, {220, 44}}, 36,
                                     look.text, engine::TextAnchor::MiddleRight);
    ui::Picture(panel, "CoinIcon", {{120, 30}, {34, 34}}, g.art.coin);
    s.CurrentCarCoin = ui::Label(panel, "CurrentCarCoin", "", {{-10, 30}, {220, 36}}, 28, look.coin,
                                 engine::TextAnchor::MiddleRight);
    Bar(panel, "EngineBar", g.data.Text("engine"), -30, look, s.EnginePowerSlider,
        s.EnginePowerSlider2);
    Bar(panel, "BrakeBar", g.data.Text("brake"), -75, look, s.BrakePowerSlider,
        s.BrakePowerSlider2);
    Bar(panel, "SteerBar", g.data.Text("steer"), -120, look, s.SteerPowerSlider,
        s.SteerPowerSlider2);
    g.menu.CarInfoPanel = panel;
}

// Makes a button directly under the root and returns its object, since the managers keep these
// buttons as objects to show and hide.
engine::GameObject& Action(const GarageUi& g, const char* name, const std::string& label,
                           ui::Place place, Color colour, const ui::Call& call, const Look& look) {
    return ui::Button(g.root, name, label, place, colour, look.text, call).gameObject();
}

void BuildCarButtons(const GarageUi& g, const Look& look) {
    kestrion::SportiMenuManager& s = g.garage;
    kestrion::MenuManager& m = g.menu;
    // Both arrows call CarChange, with 1 for the previous car and 0 for the next.
    s.PrevCar =
        Action(g, "PrevCar", "<", {{-590, 0}, {76, 120}}, look.panel, {&s, "CarChange", 1}, look);
    s.NextCar =
        Action(g, "NextCar", ">", {{590, 0}, {76, 120}}, look.panel, {&s, "CarChange", 0}, look);
    // Both managers hold the same two arrow objects, so either one's switching affects the other.
    m.PrevCar = s.PrevCar;
    m.Nextcar = s.NextCar;
    // The buy, select and photo buttons share one place and size, so one of them should be visible
    // at a time. Buying and selecting both go through CarBuy, with 0 and 2.
    s.BuyButton = Action(g, "BuyButton", g.data.Text("buy"), {{470, -130}, {250, 70}}, look.accent,
                         {&s, "CarBuy", 0}, look);
    s.SelectCarButton = Action(g, "SelectCarButton", g.data.Text("select"),
                               {{470, -130}, {250, 70}}, look.accent, {&s, "CarBuy", 2}, look);
    s.ScreenShotbtn = Action(g, "ScreenShotbtn", g.data.Text("photo"), {{470, -130}, {250, 70}},
                             look.light, {&m, "PhotoGraphiManager", 0}, look);
    m.ScreenShotbtn = s.ScreenShotbtn;
    m.BackBtn = Action(g, "BackBtn", g.data.Text("back"), {{-555, 255}, {150, 56}}, look.light,
                       {&m, "ToGarageButton", 1}, look);
    Action(g, "MapBtn", g.data.Text("map"), {{-390, 255}, {150, 56}}, look.light,
           {&m, "GarageToMapButton", {}}, look);
    // Next to the balance on the menu's top bar, which the garage keeps up to date.
    Action(g, "AddCoinBtn", "+", {{-350, 320}, {56, 52}}, look.accent, {&s, "addcoin", {}}, look);
    // The balance text belongs to the menu's top bar, so CoinTxt must be set before the garage
    // interface is built.
    s.wallet.coinText = m.CoinTxt;
}

void BuildSelectedBadge(const GarageUi& g, const Look& look) {
    kestrion::SportiMenuManager& s = g.garage;
    // The badge's left edge is at 900 - 150 = 750, past the layout's right edge at 640, so it
    // starts out of view.
    GameObject& badge =
        ui::Panel(g.root, "SelectedBadge", {{900, 215}, {300, 96}}, look.panel).gameObject();
    ui::Label(badge, "Caption", g.data.Text("selected"), {{-30, 24}, {220, 30}}, 20, look.dim,
              engine::TextAnchor::MiddleRight);
    s.SelectedCar = ui::Label(badge, "SelectedCar", "", {{-30, -14}, {220, 40}}, 30, look.text,
                              engine::TextAnchor::MiddleRight);
    s.SelectedCarlogo = ui::Picture(badge, "SelectedCarlogo", {{110, 0}, {64, 64}}, art::Flat());
}

void BuildStrip(const GarageUi& g, const Look& look) {
    kestrion::SportiMenuManager& s = g.garage;
    GameObject& view = ui::Node(g.root, "DownMenu", {{0, kStripY}, {kSectionWidth, 110}});
    GameObject& content = ui::Node(view, "StripContent", {{0, 0}, {kSectionWidth, 110}});
    // The sections stand side by side at x = -1280, 0 and 1280, each one page wide.
    for (int i = 0; i < 3; ++i)
        ui::Node(content, "Section" + std::to_string(i),
                 {{(static_cast<float>(i) - 1) * kSectionWidth, 0}, {kSectionWidth, 110}});
    GameObject& rail =
        ui::Panel(g.root, "DownMenuScroll", {{0, kRailY}, {kSectionWidth, 8}}, look.back)
            .gameObject();
    auto& bar = rail.AddComponent<engine::Scrollbar>();
    // One page of three is in view, so the handle takes a third of the rail.
    bar.size = 1.f / 3.f;
    // Bound by name, so a renamed handler must be changed here as well.
    bar.onValueChanged.Bind(s, "SportiChangeMenuSlide");
    s.DownMenuScroll = bar;
    auto& pages = view.AddComponent<engine::PageView>();
    pages.content = content.GetComponent<engine::RectTransform>();
    pages.scrollbar = bar;
    // Page width and count must agree with the sections laid out above, or a page would come to
    // rest between two of them.
    pages.pageWidth = kSectionWidth;
    pages.pageCount = 3;

    // Stored before the tabs are made, because the tab buttons take their first colour from the
    // manager.
    s.SelectMenuColor = g.data.selectTab;
    s.DefultMenuColor = g.data.defaultTab;
    GameObject& tabs = ui::Node(g.root, "Tabs", {{0, kTabsY}, {kSectionWidth, 60}});
    // A tab scrolls the page view instead of switching anything itself, so tabs, drags and the
    // rail share one position.
    auto tab = [&](const char* name, const std::string& label, float x, int page) {
        return engine::Ref<engine::Button>(ui::Button(tabs, name, label, {{x, 0}, {300, 52}},
                                                      s.DefultMenuColor, look.text,
                                                      {&pages, "ScrollToPage", page}));
    };
    // Read from the right, as the player reads.
    s.PersonalBtn = tab("PersonalBtn", g.data.Text("personal"), 340, 0);
    s.BodyBtn = tab("BodyBtn", g.data.Text("body"), 0, 1);
    s.UpgradeBtn = tab("UpgradeBtn", g.data.Text("upgrade"), -340, 2);
    // Starts on page 0, the personal tab. The handler is also called directly, so the first state
    // does not depend on whether setting the bar raises its event. Both come after the tabs and
    // their colours are stored.
    bar.SetValue(0);
    s.SportiChangeMenuSlide();
}

// One panel serves all categories: the name and price texts are filled in for the chosen item, and
// the button calls the same SportiBuySystem without an argument.
void BuildPurchasePanel(const GarageUi& g, const Look& look) {
    kestrion::SportiMenuManager& s = g.garage;
    GameObject& panel =
        ui::Panel(g.root, "SportiBuyMenu", {{455, -40}, {340, 110}}, look.panel).gameObject();
    s.CurrentCarSpotiBuyPriceName =
        ui::Label(panel, "CurrentCarSpotiBuyPriceName", "", {{0, 30}, {320, 34}}, 24, look.dim);
    ui::Picture(panel, "CoinIcon", {{140, -22}, {30, 30}}, g.art.coin);
    s.CurrentCarSpotiBuyPrice =
        ui::Label(panel, "CurrentCarSpotiBuyPrice", "0", {{55, -22}, {130, 36}}, 28, look.coin,
                  engine::TextAnchor::MiddleRight);
    s.SportBuyBtn = ui::Button(panel, "SportBuyBtn", g.data.Text("buy"), {{-85, -22}, {150, 50}},
                               look.accent, look.text, {&s, "SportiBuySystem", {}})
                        .gameObject();
    // Kept for the paint categories, which hide it; nothing else uses it.
    s.SportiSelectBtn = ui::Node(panel, "SportiSelectBtn", {{-85, -22}, {150, 50}});
    s.SportiSelectBtn->SetActive(false);
    // The button is hidden apart from its panel, so showing the panel alone gives a price without
    // a way to buy.
    s.SportBuyBtn->SetActive(false);
    panel.SetActive(false);
    s.SportiBuyMenu = panel;
}

void BuildNotice(const GarageUi& g, const Look& look) {
    GameObject& notice = ui::Node(g.root, "ErrorBox", {{0, 90}, {600, 110}});
    GameObject& box = ui::Panel(notice, "Box", {{0, 0}, {600, 110}}, look.panel).gameObject();
    // The notice lies over the scene, so its background lets presses through.
    box.GetComponent<engine::Image>()->raycastTarget = false;
    // Above the screen until a notice shows.
    box.GetComponent<engine::RectTransform>()->anchoredPosition = {0, 700};
    auto& text = ui::Label(box, "ErrorBoxtext", "", {{0, 0}, {560, 90}}, 30, look.text);
    auto controller = std::make_shared<engine::AnimatorController>();
    // The slide finds its target by the child name "Box" and starts from {0, 700}, the box's
    // position set above. Change both together, or the box will jump when the layer takes over.
    engine::AddPanelLayer(*controller, "Notice", engine::PanelSwitch::Int("ErrorBoxDialog", 2, 3),
                          engine::panel_motion::Slide("Box", {0, 700}, {0, 0}), 0.2f);
    auto& animator = notice.AddComponent<engine::Animator>();
    animator.SetController(controller);
    // The wallet gets both the text and the animator, so it can set a message and show it without
    // knowing the panel.
    g.garage.wallet.dialogText = text;
    g.garage.wallet.dialogAnimator = animator;
}

// The open screen between the panels, where a drag turns the camera.
void BuildRotateSpace(const GarageUi& g) {
    GameObject& area = ui::Node(g.root, "RotateSpace", {{0, 0}, {1280, 720}});
    area.tag = "RotateSpace";
    // The collider takes just a band of the full-size node, which leaves room for the strip and
    // its tabs.
    auto& collider = area.AddComponent<engine::ScreenCollider2D>();
    collider.rect = {0, 180, 1280, 460};
}

void WireCars(const GarageUi& g) {
    kestrion::SportiMenuManager& s = g.garage;
    s.Cars = g.menu.GameCars;
    std::vector<CarEntry> catalog = LoadCarCatalog(g.garage.engine());
    // The index is the car's id, and the logo, maker, model and price lists grow together so that
    // one id fits them all. They are appended to, so a second run on the same manager would shift
    // nothing but double their length.
    for (size_t id = 0; id < s.Cars.size(); ++id) {
        // A car beyond the catalogue gets a default entry, which keeps the lists as long as Cars.
        // With 12 cars and 10 entries, ids 10 and 11 are filled this way.
        CarEntry car = id < catalog.size() ? catalog[id] : CarEntry{};
        s.CarsLogo.push_back(art::MakerBadge(car.bodyColor, car.rimColor, static_cast<int>(id)));
        s.CarCompanyTxt.push_back(car.maker);
        s.CarModelTxt.push_back(car.model);
        s.CarsCoinValue.push_back(car.price);
    }
    // The body meshes the paint and the decals go on.
    if (g.menu.Cars) s.CarsBody = FindCarGarageParts(*g.menu.Cars).CarsBody;
}

} // namespace

GarageUi BuildGarageInterface(GameObject& canvas, kestrion::MenuManager& menu, const SceneArt& art,
                              const GarageData& data) {
    // The menu manager holds the garage by another type, so the cast recovers the full one. It
    // must succeed, because the result is dereferenced to make the GarageUi.
    auto* garage = dynamic_cast<kestrion::SportiMenuManager*>(menu.spmANAGER.get());
    GameObject& root = ui::FillNode(canvas, "SportiUI");
    GarageUi g{root, *garage, menu, data, art};
    Look look = LookOf(art);
    // Made first, so that the panels and buttons come later among the root's children and lie over
    // the drag area.
    BuildRotateSpace(g);
    WireCars(g);
    BuildInfoPanel(g, look);
    BuildSelectedBadge(g, look);
    BuildCarButtons(g, look);
    BuildStrip(g, look);
    // Created ahead of the purchase panel and the notice, so whatever is later put under it stays
    // beneath those two.
    ui::Node(root, "Menus", {{0, 0}, {1280, 720}});
    BuildPurchasePanel(g, look);
    BuildNotice(g, look);
    // Hidden after all children are in place; the menu manager gets the root to show it.
    root.SetActive(false);
    menu.SportiUI = root;
    return g;
}

GarageUi ExistingGarageUi(kestrion::MenuManager& menu, const SceneArt& art,
                          const GarageData& data) {
    // The cast to a reference throws std::bad_cast if the manager is of another type, unlike the
    // pointer cast used when building.
    return {*menu.SportiUI, dynamic_cast<kestrion::SportiMenuManager&>(*menu.spmANAGER), menu, data,
            art};
}

} // namespace scenes

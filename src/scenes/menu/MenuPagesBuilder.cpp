// The menu's frame: the pages side by side (shop left, home in the middle, settings right) as
// the scroll bar moves them, the tab bar under them and the top bar with coins and profile.
#include "platform/engine/GameObject.h"
#include "platform/ui/PageView.h"
#include "scenes/menu/MenuUi.h"
#include "scenes/ui/ProgrammerArt.h"
#include "scenes/ui/UiKit.h"

namespace scenes {

using engine::GameObject;
using engine::Vector2;

namespace {

constexpr float kPageWidth = 1280;
const ui::Place kPagesPlace{{0, -5}, {kPageWidth, 570}};

// A tab: a button whose "Selected" underline marks it current, with its label.
void Tab(const MenuUi& m, GameObject& bar, const char* name, const std::string& label, float x,
         const ui::Call& call, engine::Ref<engine::Image>& selected,
         engine::Ref<engine::Text>& text) {
    const InterfaceData& look = m.art.ui;
    engine::Button& button =
        ui::Button(bar, name, "", {{x, 0}, {420, 64}}, look.Colour("panel"), {}, call);
    engine::Image& mark =
        ui::Panel(button.gameObject(), "Selected", {{0, -29}, {420, 6}}, look.Colour("accent"));
    mark.raycastTarget = false;
    selected = mark;
    text =
        ui::Label(button.gameObject(), "Label", label, {{0, 0}, {420, 64}}, 28, m.menu.DefultColor);
}

} // namespace

void BuildMenuPages(const MenuUi& m) {
    const InterfaceData& look = m.art.ui;
    kestrion::MenuManager& menu = m.menu;
    menu.SelectColor = look.SelectColor;
    menu.DefultColor = look.DefultColor;
    ui::Panel(m.canvas, "Background", {{0, 0}, {1280, 720}}, look.Colour("background"));

    GameObject& pages = ui::Node(m.canvas, "Pages", kPagesPlace);
    ui::Node(pages, "ShopPage", {{-kPageWidth, 0}, kPagesPlace.size});
    ui::Node(pages, "HomePage", {{0, 0}, kPagesPlace.size});

    // The pages' scroll bar, a thin rail over the tabs; the view follows it.
    GameObject& rail =
        ui::Panel(m.canvas, "PageScroll", {{0, -285}, {1280, 10}}, look.Colour("sliderBack"))
            .gameObject();
    auto& bar = rail.AddComponent<engine::Scrollbar>();
    bar.size = 1.f / 3.f;
    bar.SetValue(0.5f);
    bar.onValueChanged.Bind(menu, "ChangeMenuTab");
    menu.SCRBarr = bar;
    // The wheel turns the pages anywhere over them.
    GameObject& viewport = ui::Node(m.canvas, "PageViewport", kPagesPlace);
    auto& view = viewport.AddComponent<engine::PageView>();
    view.content = pages.GetComponent<engine::RectTransform>();
    view.scrollbar = bar;
    view.pageWidth = kPageWidth;
    view.pageCount = 3;

    GameObject& tabs = ui::Node(m.canvas, "TabBar", {{0, -325}, {1280, 70}});
    Tab(m, tabs, "ShopTab", m.data.Text("shop"), -427, {&menu, "ToShopMenu", {}}, menu.Shop,
        menu.ShopTxt);
    Tab(m, tabs, "HomeTab", m.data.Text("home"), 0, {&view, "ScrollToPage", 1}, menu.Home,
        menu.HomeTxt);
    Tab(m, tabs, "SettingTab", look.Text("settingsTitle"), 427, {&view, "ScrollToPage", 2},
        menu.Setting, menu.SettingTxt);
    menu.ChangeMenuTab(); // the bar starts on the home page

    GameObject& top =
        ui::Panel(m.canvas, "TopBar", {{0, 320}, {1280, 80}}, look.Colour("panel")).gameObject();
    menu.TopMenu = top;
    ui::Picture(top, "CoinIcon", {{-420, 0}, {52, 52}}, m.art.coin);
    menu.CoinTxt = ui::Label(top, "CoinTxt", "0", {{-550, 0}, {200, 50}}, 32, look.Colour("coin"),
                             engine::TextAnchor::MiddleRight);
    // The profile: picture and name; a press opens the editor.
    engine::Button& profile =
        ui::Button(top, "ProfileButton", "", {{440, 0}, {380, 66}}, look.Colour("panelLight"), {},
                   {&menu, "ProfileManager", 4});
    menu.ProfileImage =
        ui::Picture(profile.gameObject(), "Picture", {{155, 0}, {58, 58}}, art::Flat());
    menu.PlayerName = ui::Label(profile.gameObject(), "PlayerName", "", {{-30, 0}, {290, 50}}, 28,
                                look.Colour("text"), engine::TextAnchor::MiddleLeft);
}

void BuildHomePage(const MenuUi& m) {
    const InterfaceData& look = m.art.ui;
    kestrion::MenuManager& menu = m.menu;
    GameObject& home = m.canvas.transform().Find("Pages/HomePage")->gameObject();
    const engine::Color text = look.Colour("text");

    // Play first and largest, where a right-to-left reader starts.
    ui::Button(home, "PlayButton", m.data.Text("play"), {{235, 40}, {440, 300}},
               look.Colour("accent"), text, {&menu, "MapManager", 0});
    ui::Button(home, "GarageButton", m.data.Text("garage"), {{-235, 115}, {440, 150}},
               look.Colour("panelLight"), text, {&menu, "ToGarageButton", 0});
    engine::Button& freeRoam =
        ui::Button(home, "FreeRoamButton", m.data.Text("freeRoam"), {{-235, -45}, {440, 150}},
                   look.Colour("panelLight"), text, {&menu, "FreeRoamManager", {}});
    engine::Image& badge = ui::Panel(freeRoam.gameObject(), "NewBadge", {{180, 55}, {100, 40}},
                                     look.Colour("complete"));
    badge.raycastTarget = false;
    ui::Label(badge.gameObject(), "Label", m.data.Text("new"), {{0, 0}, {100, 40}}, 22, text);
    menu.FreeRoamNewImage = badge.gameObject();

    GameObject& row = ui::Node(home, "SmallButtons", {{0, -200}, {1200, 80}});
    const engine::Color small = look.Colour("panel");
    ui::Button(row, "ContactButton", m.data.Text("contact"), {{390, 0}, {300, 70}}, small, text,
               {&menu, "ContactUs", 0});
    ui::Button(row, "RateButton", m.data.Text("rate"), {{0, 0}, {300, 70}}, small, text,
               {&menu, "Comment_and_Rate", {}});
    ui::Button(row, "ExitButton", m.data.Text("exit"), {{-390, 0}, {300, 70}}, small, text,
               {&menu, "ExitFromGame", 0});
}

// Two framed places the reward and advert panels are built into: "Rewards" for the daily
// reward, gift codes and free coins, "Offers" for the coin video and the native banners.
void BuildShopPage(const MenuUi& m) {
    const InterfaceData& look = m.art.ui;
    GameObject& shop = m.canvas.transform().Find("Pages/ShopPage")->gameObject();
    ui::Label(shop, "Title", m.data.Text("shop"), {{0, 250}, {400, 50}}, 34, look.Colour("accent"));
    struct Slot {
        const char* name;
        const char* title;
        float x;
    };
    for (Slot s : {Slot{"Rewards", "rewards", 320}, Slot{"Offers", "offers", -320}}) {
        GameObject& frame =
            ui::Panel(shop, s.name, {{s.x, -20}, {600, 480}}, look.Colour("panel")).gameObject();
        ui::Label(frame, "Title", m.data.Text(s.title), {{0, 210}, {560, 44}}, 28,
                  look.Colour("text"));
    }
}

} // namespace scenes

// The win and lose panels: a dimmed screen with a card that pops in on "IsWin" / "IsLose",
// showing the time, the stars and reward (win), the player's name, picture and coins, and the
// ways on: continue (lose by time), play again, the level map and the main menu.
#include "scenes/ui/LevelHudBuilder.h"

#include "platform/anim/AnimatorPresets.h"
#include "scenes/ui/UiKit.h"

#include <cmath>

namespace scenes {

using engine::Color;
using engine::GameObject;

namespace {

// A profile picture: a head and shoulders on a round ground of the given colour.
std::shared_ptr<engine::Sprite> Avatar(Color ground, int index) {
    constexpr int kSize = 64;
    auto texture =
        std::make_shared<engine::Texture2D>(kSize, kSize, "Avatar" + std::to_string(index));
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            float u = (x + 0.5f) / kSize - 0.5f, v = (y + 0.5f) / kSize - 0.5f;
            Color c = Color::Clear();
            if (u * u + v * v < 0.25f) c = ground;
            float hu = u, hv = v - 0.08f;
            bool head = hu * hu + hv * hv < 0.028f;
            bool shoulders = v < -0.12f && u * u + (v + 0.42f) * (v + 0.42f) < 0.09f;
            if ((head || shoulders) && u * u + v * v < 0.25f) c = Color{0.97f, 0.95f, 0.92f, 1};
            texture->SetPixel(x, y, c);
        }
    texture->Apply();
    return std::make_shared<engine::Sprite>("Avatar" + std::to_string(index), texture);
}

struct PanelParts {
    GameObject* screen;
    GameObject* card;
};

// The dimmed screen and its card, with the card's pop-in on the panel's bool.
PanelParts Panel(const LevelUi& ui, const std::string& name, const std::string& parameter,
                 const std::string& title, Color titleColour) {
    engine::Image& dim = ui::Panel(ui.canvas, name, {{0, 0}, {1280, 720}}, ui.hud.Colour("dim"));
    GameObject& screen = dim.gameObject();
    GameObject& card =
        ui::Panel(screen, "Panel", {{0, 0}, {640, 560}}, ui.art.ui.Colour("panelSolid"))
            .gameObject();
    ui::Label(card, "Title", title, {{0, 230}, {560, 70}}, 44, titleColour);
    auto controller = std::make_shared<engine::AnimatorController>();
    engine::AddPanelLayer(*controller, name, engine::PanelSwitch::Bool(parameter),
                          engine::panel_motion::Scale("Panel", {0.2f, 0.2f, 1}, {1, 1, 1}), 0.3f);
    screen.AddComponent<engine::Animator>().SetController(controller);
    screen.SetActive(false);
    return {&screen, &card};
}

struct ProfileParts {
    engine::Text* name;
    engine::Text* coins;
    engine::Image* picture;
};

ProfileParts Profile(GameObject& card, const LevelUi& ui) {
    GameObject& row = ui::Node(card, "Profile", {{0, -110}, {560, 70}});
    engine::Image& picture =
        ui::Picture(row, "Picture", {{230, 0}, {64, 64}}, ui.manager.ProfileImages.front());
    engine::Text& name =
        ui::Label(row, "UserName", "", {{90, 0}, {200, 50}}, 26, ui.art.ui.Colour("text"));
    name.fitToRect = true; // a long name shrinks rather than run into the picture and coins
    ui::Picture(row, "CoinIcon", {{-90, 0}, {40, 40}}, ui.art.coin);
    engine::Text& coins = ui::Label(row, "CoinValue", "0", {{-195, 0}, {140, 50}}, 28,
                                    ui.art.ui.Colour("coin"), engine::TextAnchor::MiddleRight);
    return {&name, &coins, &picture};
}

engine::Text& TimeRow(GameObject& card, const LevelUi& ui, float y) {
    GameObject& row = ui::Node(card, "Time", {{0, y}, {560, 60}});
    ui::Label(row, "Caption", ui.hud.Text("time"), {{130, 0}, {200, 50}}, 26,
              ui.art.ui.Colour("textDim"), engine::TextAnchor::MiddleRight);
    return ui::Label(row, "Value", "", {{-90, 0}, {240, 56}}, 36, ui.art.ui.Colour("text"));
}

// The leave buttons: back to the level map (clean up, ask the menu for the map, load it),
// play again, and the main menu.
void LeaveButtons(GameObject& card, const LevelUi& ui, float y) {
    const Color back = ui.art.ui.Colour("panelLight"), text = ui.art.ui.Colour("text");
    kestrion::GamePlayMAnager& m = ui.manager;
    engine::Button& map =
        ui::Button(card, "LevelMapButton", ui.hud.Text("levelMap"), {{200, y}, {180, 64}},
                   ui.art.ui.Colour("accent"), text, {&m, "DestroyObjects", {}});
    map.onClick.Bind(m, "GoToLevelMenu");
    map.onClick.Bind(ui.loader, "LoadScreen", 1);
    ui::Button(card, "RetryButton", ui.hud.Text("retry"), {{0, y}, {180, 64}}, back, text,
               {&ui.loader, "Restart", {}});
    engine::Button& menu =
        ui::Button(card, "MenuButton", ui.hud.Text("mainMenu"), {{-200, y}, {180, 64}}, back, text,
                   {&m, "DestroyObjects", {}});
    menu.onClick.Bind(ui.loader, "LoadScreen", 1);
}

} // namespace

void BuildResultPanels(const LevelUi& ui) {
    kestrion::GamePlayMAnager& m = ui.manager;
    m.ProfileImages.clear();
    for (size_t i = 0; i < ui.hud.avatars.size(); ++i)
        m.ProfileImages.push_back(Avatar(ui.hud.avatars[i], static_cast<int>(i)));
    if (m.ProfileImages.empty()) m.ProfileImages.push_back(Avatar(Color::White(), 0));
    m.StarColor = {ui.hud.Colour("StarUnlit"), ui.hud.Colour("StarLit")};

    PanelParts win = Panel(ui, "WinScreen", "IsWin", ui.hud.Text("win"), ui.hud.Colour("win"));
    m.Win_Screen = win.screen;
    m.Win_Screen_Anim = win.screen->GetComponent<engine::Animator>();
    GameObject& stars = ui::Node(*win.card, "Stars", {{0, 140}, {300, 90}});
    m.Stars.clear();
    for (int i = 0; i < 3; ++i)
        m.Stars.emplace_back(ui::Picture(stars, "Star" + std::to_string(i + 1),
                                         {{(1 - i) * 90.f, 0}, {80, 80}}, ui.art.star,
                                         m.StarColor[0]));
    m.Win_Time_Txt = TimeRow(*win.card, ui, 60);
    GameObject& reward = ui::Node(*win.card, "Reward", {{0, -20}, {560, 60}});
    ui::Label(reward, "Caption", ui.hud.Text("reward"), {{130, 0}, {200, 50}}, 26,
              ui.art.ui.Colour("textDim"), engine::TextAnchor::MiddleRight);
    m.Win_Riwarded_Txt = ui::Label(reward, "Value", "+0", {{-70, 0}, {160, 56}}, 36,
                                   ui.art.ui.Colour("coin"), engine::TextAnchor::MiddleRight);
    ui::Picture(reward, "CoinIcon", {{-185, 0}, {44, 44}}, ui.art.coin);
    ProfileParts winProfile = Profile(*win.card, ui);
    m.WinUserName = winProfile.name;
    m.WinCoinValue = winProfile.coins;
    m.WinProfileImage = winProfile.picture;
    LeaveButtons(*win.card, ui, -215);

    PanelParts lose = Panel(ui, "LoseScreen", "IsLose", ui.hud.Text("lose"), ui.hud.Colour("lose"));
    m.Lose_Screen = lose.screen;
    m.Lose_Screen_Anim = lose.screen->GetComponent<engine::Animator>();
    m.Lose_Time_Txt = TimeRow(*lose.card, ui, 120);
    // Until the level's rewarded video is built, the continue button continues at once.
    m.ContnueLevelbtn =
        ui::Button(*lose.card, "ContinueButton", ui.hud.Text("continue"), {{0, 30}, {300, 72}},
                   ui.hud.Colour("win"), ui.art.ui.Colour("text"), {&m, "LosToContnue_Level", 1})
            .gameObject();
    ProfileParts loseProfile = Profile(*lose.card, ui);
    m.LoseUserName = loseProfile.name;
    m.LoseCoinValue = loseProfile.coins;
    m.LoseProfileImage = loseProfile.picture;
    LeaveButtons(*lose.card, ui, -215);
}

} // namespace scenes

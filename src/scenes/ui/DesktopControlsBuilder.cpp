// The desktop controls of a driving screen, from controls.json. The right-the-car button goes
// into the screen's button column beside the others; the help button and its overlay, hidden
// until asked for, lie over the rest of the driving interface.
#include "scenes/ui/DesktopControlsBuilder.h"

#include "platform/engine/Engine.h"
#include "platform/engine/InputNames.h"
#include "platform/ui/ButtonShortcut.h"
#include "platform/ui/PanelToggle.h"
#include "scenes/AssetJson.h"
#include "scenes/ui/LevelHudBuilder.h"
#include "scenes/ui/UiKit.h"

#include <string>
#include <vector>

namespace scenes {

using engine::GameObject;
using nlohmann::json;

namespace {

constexpr int kHintFontSize = 15;
constexpr float kHintRowHeight = 18; // along the top edge of the button
constexpr float kRowHeight = 32;     // every row of the help fits under the top bar
constexpr float kHelpTitleHeight = 56;
constexpr float kHelpPadding = 12;
constexpr float kTopBarHeight = 64; // the driving screen's clock and checkpoints

std::string Joined(const json& names) {
    std::string out;
    for (const json& n : names) {
        if (!n.is_string()) continue;
        if (!out.empty()) out += ", ";
        out += n.get<std::string>();
    }
    return out;
}

// The button's word below the hint's row, so a word wrapped onto two lines does not run into
// the hint; the word shrinks to fit what is left.
void KeepLabelUnderHint(GameObject& button, engine::Vector2 size) {
    engine::Transform* at = button.transform().Find("Label");
    auto* rect = at ? at->gameObject().GetComponent<engine::RectTransform>() : nullptr;
    if (!rect) return;
    const float top = size.y / 2 - kHintRowHeight;
    const float bottom = rect->anchoredPosition.y - rect->sizeDelta.y / 2;
    if (rect->anchoredPosition.y + rect->sizeDelta.y / 2 <= top || bottom >= top) return;
    rect->sizeDelta.y = top - bottom;
    rect->anchoredPosition.y = (top + bottom) / 2;
}

// The shortcut on the button at `path` under the canvas, and its hint in the button's corner.
void AddShortcut(GameObject& canvas, const json& action, engine::Color hintColour) {
    engine::Transform* at = canvas.transform().Find(action.value("button", ""));
    engine::Button* button = at ? at->gameObject().GetComponent<engine::Button>() : nullptr;
    if (!button) return;
    auto& shortcut = button->gameObject().AddComponent<engine::ButtonShortcut>();
    for (const json& k : action.value("keys", json::array()))
        if (auto key = k.is_string() ? engine::KeyFromName(k.get<std::string>()) : std::nullopt)
            shortcut.keys.push_back(*key);
        else
            canvas.engine().log().Warning("controls.json: no key " + k.dump());
    for (const json& p : action.value("pad", json::array()))
        if (auto pad =
                p.is_string() ? engine::PadButtonFromName(p.get<std::string>()) : std::nullopt)
            shortcut.padButtons.push_back(*pad);
        else
            canvas.engine().log().Warning("controls.json: no pad button " + p.dump());
    // A hint goes on the button's own picture; a button without one (a key's toggle) has none.
    if (!button->gameObject().GetComponent<engine::Image>()) return;
    engine::Vector2 size = button->gameObject().GetComponent<engine::RectTransform>()->sizeDelta;
    engine::Text& hint =
        ui::Label(button->gameObject(), "Hint", shortcut.Hint(),
                  {{0, (size.y - kHintRowHeight) / 2}, {size.x - 6, kHintRowHeight}}, kHintFontSize,
                  hintColour, engine::TextAnchor::MiddleLeft);
    hint.raycastTarget = false;
    hint.fitToRect = true;
    KeepLabelUnderHint(button->gameObject(), size);
}

// Row `row` of the help, counted from the heading row under the title.
void BuildHelpRow(GameObject& body, int row, const std::string& name, const std::string& keys,
                  const std::string& pad, engine::Color colour) {
    const float top = body.GetComponent<engine::RectTransform>()->sizeDelta.y / 2;
    const float y = top - kHelpTitleHeight - (row + 0.5f) * kRowHeight;
    GameObject& line = ui::Node(body, "Row" + std::to_string(row), {{0, y}, {720, kRowHeight}});
    ui::Label(line, "Name", name, {{230, 0}, {240, kRowHeight}}, 22, colour,
              engine::TextAnchor::MiddleRight);
    ui::Label(line, "Keys", keys, {{-20, 0}, {240, kRowHeight}}, 20, colour);
    ui::Label(line, "Pad", pad, {{-250, 0}, {200, kRowHeight}}, 20, colour);
}

// The help lies between the top bar and the bottom of the screen, so the clock and the help
// button stay in sight above it.
GameObject& BuildHelpOverlay(GameObject& canvas, const json& data, const SceneArt& art,
                             const HudData& hud) {
    const json& texts = data.value("texts", json::object());
    const engine::Color text = art.ui.Colour("text");
    auto word = [&](const char* key) { return texts.value(key, std::string()); };
    const json& actions = data.value("actions", json::array());
    const json& held = data.value("held", json::array());
    const int rows = static_cast<int>(actions.size() + held.size()) + 1; // with the heading row
    const float height = kHelpTitleHeight + rows * kRowHeight + kHelpPadding;
    const float below = engine::RectTransform::kReferenceHeight / 2 - kTopBarHeight;
    engine::Image& panel = ui::Panel(canvas, "ControlsHelp",
                                     {{0, below - kHelpPadding / 2 - height / 2}, {760, height}},
                                     art.ui.Colour("panelSolid"));
    GameObject& body = ui::Node(panel.gameObject(), "Rows", {{0, 0}, {760, height}});
    ui::Label(body, "Title", word("helpTitle"), {{0, (height - kHelpTitleHeight) / 2}, {400, 44}},
              30, hud.Colour("drive"));
    BuildHelpRow(body, 0, "", word("keyboard"), word("gamepad"), hud.Colour("drive"));
    int row = 1;
    for (const json& a : held)
        BuildHelpRow(body, row++, a.value("text", ""), a.value("keys", ""), a.value("pad", ""),
                     text);
    for (const json& a : actions)
        BuildHelpRow(body, row++, a.value("text", ""), Joined(a.value("keys", json::array())),
                     Joined(a.value("pad", json::array())), text);
    panel.gameObject().SetActive(false);
    return panel.gameObject();
}

} // namespace

void BuildDesktopControls(GameObject& canvas, kestrion::TouchControls& controls,
                          const SceneArt& art, const HudData& hud) {
    const json data = ReadAssetJson(canvas.engine(), "controls.json");
    const json& actions = data.value("actions", json::array());
    const engine::Color text = art.ui.Colour("text"), button = hud.Colour("hudButton");
    auto textOf = [&](const std::string& action) {
        for (const json& a : actions)
            if (a.value("action", "") == action) return a.value("text", std::string());
        return std::string();
    };

    // Beside the screen's other small buttons, in their size.
    if (engine::Transform* column = canvas.transform().Find("Hud/Buttons"))
        ui::SetLabelSize(ui::Button(column->gameObject(), "RightCarButton", textOf("rightTheCar"),
                                    {{-55, -50}, kHudButtonSize}, button, text,
                                    {&controls, "RightTheCar", {}}),
                         kHudLabelSize);

    // Part of the driving interface, so the result panels and the pause menu lie over them.
    engine::Transform* hudAt = canvas.transform().Find("Hud");
    GameObject& driving = hudAt ? hudAt->gameObject() : canvas;
    GameObject& help = BuildHelpOverlay(driving, data, art, hud);
    auto& helpButton =
        ui::Button(driving, "HelpButton", data.value("texts", json::object()).value("help", "?"),
                   {{-200, 328}, {80, 52}}, button, text, {});
    auto& toggle = helpButton.gameObject().AddComponent<engine::PanelToggle>();
    toggle.panel = help;
    helpButton.onClick.Bind(toggle, "Toggle");

    for (const json& action : actions)
        AddShortcut(canvas, action, art.ui.Colour("text"));
}

} // namespace scenes

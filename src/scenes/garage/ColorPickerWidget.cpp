// Layout of the paint picker: the square takes three quarters of the width and height at the
// top left, the hue bar an eighth of the width beside it, the swatch the bottom eighth.
#include "scenes/garage/ColorPickerWidget.h"

namespace scenes::garage {

engine::GameObject& ColorPickerWidget(engine::GameObject& parent, std::string name,
                                      ui::Place place) {
    const float w = place.size.x, h = place.size.y;
    engine::GameObject& root = ui::Node(parent, std::move(name), place);
    const engine::Vector2 square{0.75f * w, 0.75f * h}, bar{0.125f * w, 0.75f * h};
    const float top = h / 2 - square.y / 2;
    auto& sv = ui::Panel(root, "SaturationValue", {{-w / 2 + square.x / 2, top}, square},
                         engine::Color::White());
    auto& hue = ui::Panel(root, "Hue", {{w / 2 - bar.x / 2, top}, bar}, engine::Color::White());
    ui::Panel(root, "Result", {{0, -h / 2 + h / 16}, {w, h / 8}}, engine::Color::Black());
    // Knobs stand on their widget's points, so they must not take the widget's presses.
    auto knob = [](engine::GameObject& widget, engine::Vector2 size) -> engine::RectTransform& {
        auto& image = ui::Panel(widget, "Knob", {{0, 0}, size}, engine::Color::White());
        image.raycastTarget = false;
        return *image.gameObject().GetComponent<engine::RectTransform>();
    };
    knob(sv.gameObject(), {0.05f * w, 0.05f * w});
    auto& hueKnob = knob(hue.gameObject(), {bar.x * 1.25f, 6});
    // The picker moves the hue knob up and down only: centre it across the bar once.
    hueKnob.anchorMin = hueKnob.anchorMax = {0, 0};
    hueKnob.anchoredPosition = {bar.x / 2, 0};
    return root;
}

} // namespace scenes::garage

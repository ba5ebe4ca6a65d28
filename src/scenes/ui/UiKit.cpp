// Interface builders.
#include "scenes/ui/UiKit.h"

#include "platform/engine/Engine.h"
#include "scenes/ui/ProgrammerArt.h"

namespace scenes::ui {

using engine::GameObject;
using engine::RectTransform;

namespace {
// The common first step of the placed elements: a child with a RectTransform, to which the caller
// then adds its own component.
GameObject& Placed(GameObject& parent, std::string name, Place place) {
    GameObject& go = parent.CreateChild(std::move(name));
    go.AddComponent<RectTransform>().Place(place.position, place.size);
    return go;
}
} // namespace

// Created in the scene without a parent, unlike the other builders' nodes.
GameObject& Canvas(engine::Scene& scene, std::string name) {
    GameObject& go = scene.CreateObject(std::move(name));
    go.AddComponent<RectTransform>().Fill();
    return go;
}

GameObject& Node(GameObject& parent, std::string name, Place place) {
    return Placed(parent, std::move(name), place);
}

GameObject& FillNode(GameObject& parent, std::string name) {
    GameObject& go = parent.CreateChild(std::move(name));
    go.AddComponent<RectTransform>().Fill();
    return go;
}

// Keeps the image's default raycastTarget, where Picture and Label turn it off. Button and Slider
// rely on this, as their panel is what the pointer hits.
engine::Image& Panel(GameObject& parent, std::string name, Place place, engine::Color color) {
    auto& image = Placed(parent, std::move(name), place).AddComponent<engine::Image>();
    image.sprite = art::Flat();
    image.color = color;
    return image;
}

engine::Image& Picture(GameObject& parent, std::string name, Place place,
                       std::shared_ptr<engine::Sprite> sprite, engine::Color tint) {
    auto& image = Placed(parent, std::move(name), place).AddComponent<engine::Image>();
    image.sprite = std::move(sprite);
    image.color = tint;
    // Lets the pointer through, so an icon placed on a button does not swallow its presses.
    image.raycastTarget = false;
    return image;
}

engine::Text& Label(GameObject& parent, std::string name, std::string text, Place place,
                    int fontSize, engine::Color color, engine::TextAnchor anchor) {
    auto& label = Placed(parent, std::move(name), place).AddComponent<engine::Text>();
    label.text = std::move(text);
    label.fontSize = fontSize;
    label.color = color;
    label.alignment = anchor;
    // Off for the same reason: a caption lying on a button must not block it.
    label.raycastTarget = false;
    return label;
}

engine::Button& Button(GameObject& parent, std::string name, std::string label, Place place,
                       engine::Color color, engine::Color labelColor, const Call& onClick) {
    engine::Image& image = Panel(parent, std::move(name), place, color);
    GameObject& go = image.gameObject();
    auto& button = go.AddComponent<engine::Button>();
    // A default Call has no target and gives a button without a handler.
    if (onClick.target) button.onClick.Bind(*onClick.target, onClick.handler, onClick.argument);
    if (!label.empty()) {
        // Half the button's height, at most 30: a height of 52 gives 26, while 90 would give 45
        // and is held at 30.
        int fontSize = std::min(30, static_cast<int>(place.size.y * 0.5f));
        // Inside the button's edge, shrunk or wrapped when the word is longer than the button.
        engine::Vector2 inside{std::max(place.size.x - 8, 1.f), std::max(place.size.y - 4, 1.f)};
        // A 150x56 button leaves 142x52 for its text. The lower bound of 1 keeps the box from
        // reaching zero or less on a tiny button.
        Label(go, "Label", std::move(label), {{0, 0}, inside}, fontSize, labelColor).fitToRect =
            true;
    }
    return button;
}

// Does nothing for a button built with an empty label, as it has no "Label" child.
void SetLabelSize(engine::Button& button, int fontSize) {
    if (engine::Transform* label = button.transform().Find("Label"))
        if (auto* text = label->gameObject().GetComponent<engine::Text>())
            text->fontSize = fontSize;
}

engine::Slider& Slider(GameObject& parent, std::string name, Place place, float minValue,
                       float maxValue, float value, engine::Color back, engine::Color fill) {
    engine::Image& background = Panel(parent, std::move(name), place, back);
    GameObject& go = background.gameObject();
    // Six units smaller each way, which leaves a border of 3 around the fill: a 300x20 slider gets
    // a 294x14 bar.
    engine::Image& bar = Panel(go, "Fill", {{0, 0}, {place.size.x - 6, place.size.y - 6}}, fill);
    bar.fillMethod = engine::Image::FillMethod::Horizontal;
    // The slider component is on the background, so the fill must not catch the pointer in front
    // of it.
    bar.raycastTarget = false;
    auto& slider = go.AddComponent<engine::Slider>();
    slider.minValue = minValue;
    slider.maxValue = maxValue;
    slider.SetValueWithoutNotify(value);
    // Setting the value without notice runs no listener, so the first fill is drawn by hand. A
    // value of 2 between 0.5 and 4 fills 1.5 / 3.5, about 43 percent.
    bar.SetFillAmount(slider.normalizedValue());
    // The listener keeps Refs, not C++ references, and tests them on each change, so it skips the
    // update when either component is gone.
    engine::Ref<engine::Image> barRef(bar);
    engine::Ref<engine::Slider> sliderRef(slider);
    slider.onValueChanged.AddListener([barRef, sliderRef](const engine::Value&) {
        if (barRef && sliderRef) barRef->SetFillAmount(sliderRef->normalizedValue());
    });
    return slider;
}

// A call without a target leaves the slider with just its own fill listener.
void OnChange(engine::Slider& slider, const Call& call) {
    if (call.target) slider.onValueChanged.Bind(*call.target, call.handler, call.argument);
}

} // namespace scenes::ui

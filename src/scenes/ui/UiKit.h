// The small set of interface builders every screen is made of: a canvas root, plain nodes,
// panels, labels, pictures, buttons bound to a handler by name, and sliders. Positions are
// offsets of the element's centre from its parent's centre, in 1280x720 reference pixels.
#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

#include <memory>
#include <string>

namespace scenes::ui {

struct Place {
    engine::Vector2 position; // centre, from the parent's centre
    engine::Vector2 size;
};

// What a control calls: handler `handler` on `target` with `argument`.
struct Call {
    engine::Component* target = nullptr;
    std::string handler;
    engine::Value argument;
};

// The root of a screen, stretched over the whole screen.
engine::GameObject& Canvas(engine::Scene& scene, std::string name);
// A layout node without a picture.
engine::GameObject& Node(engine::GameObject& parent, std::string name, Place place);
// Stretched over its parent.
engine::GameObject& FillNode(engine::GameObject& parent, std::string name);
engine::Image& Panel(engine::GameObject& parent, std::string name, Place place,
                     engine::Color color);
engine::Image& Picture(engine::GameObject& parent, std::string name, Place place,
                       std::shared_ptr<engine::Sprite> sprite,
                       engine::Color tint = engine::Color::White());
engine::Text& Label(engine::GameObject& parent, std::string name, std::string text, Place place,
                    int fontSize, engine::Color color,
                    engine::TextAnchor anchor = engine::TextAnchor::MiddleCenter);
// A flat button; its Image is on the same object, its label a child "Label" fitted inside it.
engine::Button& Button(engine::GameObject& parent, std::string name, std::string label, Place place,
                       engine::Color color, engine::Color labelColor, const Call& onClick);
// The largest size of a button's label (the button still fits it inside).
void SetLabelSize(engine::Button& button, int fontSize);
// A horizontal bar: a background image, a "Fill" child that follows the value.
engine::Slider& Slider(engine::GameObject& parent, std::string name, Place place, float minValue,
                       float maxValue, float value, engine::Color back, engine::Color fill);
// Binds the slider's value changes to a handler with a fixed argument.
void OnChange(engine::Slider& slider, const Call& call);

} // namespace scenes::ui

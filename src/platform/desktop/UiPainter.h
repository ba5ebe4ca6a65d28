// Turns the interface tree into triangles: images (sprite texture or flat colour, tints, fill
// amounts), raw images, texts, and the controls the widgets leave to the backend to draw
// (slider track, fill and handle; scroll bar handle; text field box, text and caret). Buttons
// tint their own graphic darker while pressed and grey when not interactable; the button with
// the keyboard focus is framed.
#pragma once

#include "platform/desktop/FontAtlas.h"
#include "platform/desktop/UiBatch.h"
#include "platform/desktop/UiTree.h"
#include "platform/ui/Text.h"

#include <vector>

namespace desktop {

class UiPointer;

struct UiLook {
    engine::Color pressedTint{0.7f, 0.7f, 0.7f, 1};
    engine::Color disabledTint{0.55f, 0.55f, 0.55f, 0.6f};
    engine::Color trackColor{0.12f, 0.12f, 0.12f, 0.75f};
    engine::Color fillColor{1.f, 0.62f, 0.12f, 1};
    engine::Color handleColor{0.96f, 0.96f, 0.96f, 1};
    engine::Color fieldColor{1, 1, 1, 0.92f};
    engine::Color focusColor{1.f, 0.85f, 0.3f, 1};
};

class UiPainter {
public:
    // `pointer` (pressed buttons, the focused field) and `atlas` (texts) may be null.
    UiPainter(const UiPointer* pointer, FontAtlas* atlas) : pointer_(pointer), atlas_(atlas) {}

    // True when an opaque full-screen picture hides the world (and what was painted before it,
    // which is then left out).
    bool Paint(const std::vector<UiNode>& nodes, double timeSeconds, UiBatch& out) const;

    // The points of an image rect filled by `amount` clockwise from the bottom: the radial
    // gauges and timers.
    static std::vector<engine::Vector2> RadialFill(const engine::Rect& rect, float amount);

    UiLook look;

private:
    void PaintNode(const UiNode& node, double timeSeconds, UiBatch& out) const;
    engine::Color StateTint(const engine::GameObject& go) const;
    bool HidesScreen(const UiNode& node) const;
    void PaintText(const std::string& text, const engine::Rect& rect, float fontSize,
                   engine::TextAnchor alignment, engine::Color color, UiBatch& out,
                   bool fit = false) const;
    const UiPointer* pointer_;
    FontAtlas* atlas_;
};

} // namespace desktop

// Interface layout: anchors in the parent's rect, a pivot, a size and an offset, in reference
// pixels of a 1280x720 landscape phone screen that the desktop scales to its window.
#pragma once

#include "platform/engine/Component.h"

namespace engine {

struct Rect {
    float x = 0, y = 0, width = 0, height = 0; // bottom-left origin
    bool Contains(Vector2 p) const {
        return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }
};

class RectTransform : public Component {
    KES_COMPONENT(RectTransform, Component)

public:
    static constexpr float kReferenceWidth = 1280.f;
    static constexpr float kReferenceHeight = 720.f;

    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta{100, 100};
    // Turns the element's own picture about its rect's centre, counter-clockwise on screen:
    // a compass needle, a marker's heading. Children, texts and pointer hits keep to the rect.
    float rotationDegrees = 0;

    // Centre-anchored rect of the given size at an offset from the parent's centre.
    void Place(Vector2 position, Vector2 size) {
        anchorMin = anchorMax = pivot = {0.5f, 0.5f};
        anchoredPosition = position;
        sizeDelta = size;
    }
    // Stretched over the whole parent.
    void Fill() {
        anchorMin = {0, 0};
        anchorMax = {1, 1};
        anchoredPosition = {};
        sizeDelta = {};
    }
    // The rect in reference pixels, from the parents' rects (the root is the whole screen).
    Rect WorldRect() const;
};

} // namespace engine

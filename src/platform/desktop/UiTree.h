// The interface as the player sees it: every active object with a RectTransform, in draw order
// (hierarchy order, later siblings on top), with its rect in reference pixels. The painter and
// the pointer both read it, so what is hit is what is drawn.
#pragma once

#include "platform/engine/World.h"
#include "platform/ui/RectTransform.h"

#include <vector>

namespace desktop {

struct UiNode {
    engine::GameObject* object;
    engine::Rect rect;
};

std::vector<UiNode> CollectUi(const engine::World& world);

// Whether a pointer stops at this object: a live raycast-target graphic, or a control the
// backend draws itself (slider, scroll bar, text field).
bool BlocksPointer(const engine::GameObject& object);

// The top-most blocking node under `point`, or null.
const UiNode* HitTest(const std::vector<UiNode>& nodes, engine::Vector2 point);

// The first live component of type T on `object` or its ancestors: the control a hit on a
// child graphic belongs to.
template <class T> T* FindInParents(engine::GameObject& object) {
    for (engine::Transform* t = &object.transform(); t; t = t->parent())
        if (T* c = t->gameObject().GetComponent<T>(); c && c->isActiveAndEnabled()) return c;
    return nullptr;
}

} // namespace desktop

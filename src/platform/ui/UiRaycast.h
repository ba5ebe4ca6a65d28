// The interface as the pointer meets it: every active object with a RectTransform, in draw order
// (hierarchy order, later siblings on top), with its rect in reference pixels, and the ray cast
// that stops at the top-most raycast target. The window's painter and pointer read the same
// list, so what is hit is what is drawn; controls that read touches themselves (the driving
// pads) ask it whether a touch is theirs or lands on something drawn over them.
#pragma once

#include "platform/engine/World.h"
#include "platform/ui/RectTransform.h"

#include <vector>

namespace engine {

struct UiNode {
    GameObject* object;
    Rect rect;
};

std::vector<UiNode> CollectUi(const World& world);

// Whether a pointer stops at this object: a live raycast-target graphic, or a control the
// backend draws itself (slider, scroll bar, text field).
bool BlocksPointer(const GameObject& object);

// The top-most blocking node under `point`, or null.
const UiNode* HitTest(const std::vector<UiNode>& nodes, Vector2 point);

// Whether `object` is `control` or lies inside it.
bool IsWithin(const GameObject& object, const GameObject& control);

// The first live component of type T on `object` or its ancestors: the control a hit on a
// child graphic belongs to.
template <class T> T* FindInParents(GameObject& object) {
    for (Transform* t = &object.transform(); t; t = t->parent())
        if (T* c = t->gameObject().GetComponent<T>(); c && c->isActiveAndEnabled()) return c;
    return nullptr;
}

} // namespace engine

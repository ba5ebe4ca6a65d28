// Collecting the interface and hit testing it in reverse draw order.
#include "platform/ui/UiRaycast.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Slider.h"

namespace engine {

// CollectUi takes a snapshot of objects and their rects, and HitTest walks it backwards so that
// the last drawn is met first, asking BlocksPointer about those under the point. The result points
// into the caller's vector, so it lasts no longer than that list, and rects moved since the
// snapshot need a new one.
std::vector<UiNode> CollectUi(const World& world) {
    std::vector<UiNode> nodes;
    world.ForEachObject(
        [&](GameObject& go) {
            if (auto* rt = go.GetComponent<RectTransform>())
                nodes.push_back({&go, rt->WorldRect()});
            return true;
        },
        false);
    return nodes;
}

bool BlocksPointer(const GameObject& object) {
    for (const auto& c : object.components()) {
        if (!c->isActiveAndEnabled()) continue;
        if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->raycastTarget) return true;
        // These block whenever they are enabled, even with interactable off, so a press does not
        // fall through to what lies behind.
        if (dynamic_cast<Slider*>(c.get()) || dynamic_cast<Scrollbar*>(c.get()) ||
            dynamic_cast<InputField*>(c.get()))
            return true;
    }
    return false;
}

const UiNode* HitTest(const std::vector<UiNode>& nodes, Vector2 point) {
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it)
        if (it->rect.Contains(point) && BlocksPointer(*it->object)) return &*it;
    return nullptr;
}

bool IsWithin(const GameObject& object, const GameObject& control) {
    for (const Transform* t = &object.transform(); t; t = t->parent())
        if (&t->gameObject() == &control) return true;
    return false;
}

} // namespace engine

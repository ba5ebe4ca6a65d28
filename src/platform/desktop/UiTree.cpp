// Collecting the interface and hit testing it in reverse draw order.
#include "platform/desktop/UiTree.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Slider.h"

namespace desktop {

std::vector<UiNode> CollectUi(const engine::World& world) {
    std::vector<UiNode> nodes;
    world.ForEachObject(
        [&](engine::GameObject& go) {
            if (auto* rt = go.GetComponent<engine::RectTransform>())
                nodes.push_back({&go, rt->WorldRect()});
            // True keeps the walk going, so objects without a RectTransform are passed over
            // without ending it.
            return true;
        },
        false);
    return nodes;
}

bool BlocksPointer(const engine::GameObject& object) {
    for (const auto& c : object.components()) {
        if (!c->isActiveAndEnabled()) continue;
        if (auto* g = dynamic_cast<engine::Graphic*>(c.get()); g && g->raycastTarget) return true;
        // These controls catch the pointer even without a graphic that is a raycast target. A
        // Button is not listed, so it needs such a graphic on itself or a child.
        if (dynamic_cast<engine::Slider*>(c.get()) || dynamic_cast<engine::Scrollbar*>(c.get()) ||
            dynamic_cast<engine::InputField*>(c.get()))
            return true;
    }
    return false;
}

// Later nodes are drawn on top, hence the backward search. The result points into `nodes` and is
// valid only while that vector lives unchanged.
const UiNode* HitTest(const std::vector<UiNode>& nodes, engine::Vector2 point) {
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it)
        if (it->rect.Contains(point) && BlocksPointer(*it->object)) return &*it;
    return nullptr;
}

} // namespace desktop

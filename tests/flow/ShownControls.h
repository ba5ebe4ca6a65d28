// What a player can press on a driving screen, and which of those lie over each other: the
// shown buttons inside one part of the interface together with the driving kit's pads.
#pragma once

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiRaycast.h"
#include "platform/vehicle/TouchControls.h"

#include <algorithm>
#include <string>
#include <vector>

namespace testing_support {

inline bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

// The shown buttons and pads within `root`, in draw order.
inline std::vector<engine::UiNode> ShownControls(engine::Engine& engine,
                                                 const engine::GameObject& root,
                                                 const vehicle::TouchControls& pads) {
    std::vector<engine::GameObject*> padObjects;
    for (const auto* pad : {&pads.gasButton, &pads.brakeButton, &pads.leftButton, &pads.rightButton,
                            &pads.handbrakeButton, &pads.boostButton, &pads.gearUpButton,
                            &pads.gearDownButton, &pads.steeringWheel})
        if (*pad) padObjects.push_back(&(*pad)->gameObject());
    std::vector<engine::UiNode> controls;
    for (const engine::UiNode& node : engine::CollectUi(engine.world())) {
        if (!engine::IsWithin(*node.object, root)) continue;
        bool pad = std::find(padObjects.begin(), padObjects.end(), node.object) != padObjects.end();
        if (pad || node.object->GetComponent<engine::Button>()) controls.push_back(node);
    }
    return controls;
}

// "A overlaps B" for every two of `controls` that lie over each other.
inline std::vector<std::string> Overlaps(const std::vector<engine::UiNode>& controls) {
    std::vector<std::string> found;
    for (size_t i = 0; i < controls.size(); ++i)
        for (size_t j = i + 1; j < controls.size(); ++j)
            if (Overlap(controls[i].rect, controls[j].rect))
                found.push_back(controls[i].object->Path() + " overlaps " +
                                controls[j].object->Path());
    return found;
}

} // namespace testing_support

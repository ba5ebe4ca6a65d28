// Keyboard and gamepad focus on the interface's buttons: only a button a click could reach (live,
// pressable, on screen and top-most at its centre) takes the focus, so an open panel keeps the
// focus inside it. Tab follows the reading order (top to bottom, right to left); the arrows go
// to the nearest button that way. Whether a car is being driven decides who gets the arrows.
#include "platform/desktop/UiPointer.h"

#include "platform/desktop/UiTree.h"
#include "platform/engine/GameObject.h"
#include "platform/vehicle/TouchControls.h"

#include <algorithm>
#include <cmath>

namespace desktop {

using engine::Vector2;

namespace {

struct Reachable {
    engine::Button* button;
    Vector2 centre;
};

std::vector<Reachable> ReachableButtons(const engine::World& world) {
    std::vector<UiNode> nodes = CollectUi(world);
    const engine::Rect screen{0, 0, engine::RectTransform::kReferenceWidth,
                              engine::RectTransform::kReferenceHeight};
    std::vector<Reachable> out;
    for (const UiNode& node : nodes) {
        auto* button = node.object->GetComponent<engine::Button>();
        if (!button || !button->CanPress()) continue;
        Vector2 centre{node.rect.x + node.rect.width * 0.5f, node.rect.y + node.rect.height * 0.5f};
        if (!screen.Contains(centre)) continue;
        const UiNode* hit = HitTest(nodes, centre);
        if (!hit || FindInParents<engine::Button>(*hit->object) != button) continue;
        out.push_back({button, centre});
    }
    // Reading order: rows from the top, right to left within a row.
    std::stable_sort(out.begin(), out.end(), [](const Reachable& a, const Reachable& b) {
        if (std::fabs(a.centre.y - b.centre.y) > 8) return a.centre.y > b.centre.y;
        return a.centre.x > b.centre.x;
    });
    return out;
}

} // namespace

engine::Button* UiPointer::focusedButton() const {
    engine::Button* focused = focusedButton_.get();
    if (!focused) return nullptr;
    for (const Reachable& r : ReachableButtons(engine_.world()))
        if (r.button == focused) return focused;
    return nullptr;
}

bool UiPointer::ArrowsMoveFocus() const {
    return focusedButton() || !DrivingScreenShown();
}

bool UiPointer::DrivingScreenShown() const {
    vehicle::TouchControls* controls = nullptr;
    engine_.world().ForEachObject(
        [&](engine::GameObject& go) {
            auto* c = go.GetComponent<vehicle::TouchControls>();
            if (c && c->isActiveAndEnabled()) controls = c;
            return controls == nullptr;
        },
        false);
    if (!controls) return false;
    engine::RectTransform* gas = controls->gasButton.get();
    if (!gas) return true; // nothing on screen to be covered
    engine::GameObject& pedal = gas->gameObject();
    if (!pedal.activeInHierarchy()) return false;
    std::vector<UiNode> nodes = CollectUi(engine_.world());
    auto at = std::find_if(nodes.begin(), nodes.end(),
                           [&](const UiNode& n) { return n.object == &pedal; });
    if (at == nodes.end()) return false;
    const UiNode* hit =
        HitTest(nodes, {at->rect.x + at->rect.width * 0.5f, at->rect.y + at->rect.height * 0.5f});
    for (const engine::Transform* t = hit ? &hit->object->transform() : nullptr; t; t = t->parent())
        if (&t->gameObject() == &pedal) return true;
    return false;
}

void UiPointer::FocusNext(bool backwards) {
    std::vector<Reachable> all = ReachableButtons(engine_.world());
    if (all.empty()) return void(focusedButton_ = nullptr);
    auto at = std::find_if(all.begin(), all.end(),
                           [&](const Reachable& r) { return r.button == focusedButton(); });
    size_t index = 0;
    if (at != all.end()) {
        const size_t here = static_cast<size_t>(at - all.begin());
        index = backwards ? (here + all.size() - 1) % all.size() : (here + 1) % all.size();
    } else if (backwards) {
        index = all.size() - 1;
    }
    focusedButton_ = all[index].button;
}

void UiPointer::MoveFocus(Vector2 direction) {
    std::vector<Reachable> all = ReachableButtons(engine_.world());
    engine::Button* current = focusedButton();
    auto here = std::find_if(all.begin(), all.end(),
                             [&](const Reachable& r) { return r.button == current; });
    if (here == all.end()) {
        if (!all.empty()) focusedButton_ = all.front().button;
        return;
    }
    const Vector2 from = here->centre;
    engine::Button* best = nullptr;
    float bestScore = 0;
    for (const Reachable& r : all) {
        Vector2 d = r.centre - from;
        float along = d.x * direction.x + d.y * direction.y;
        if (along <= 1) continue;
        float across = std::fabs(d.x * direction.y - d.y * direction.x);
        float score = along + 2 * across; // prefer what lies straight that way
        if (!best || score < bestScore) best = r.button, bestScore = score;
    }
    if (best) focusedButton_ = best;
}

bool UiPointer::PressFocused() {
    engine::Button* button = focusedButton();
    return button && button->Press();
}

} // namespace desktop

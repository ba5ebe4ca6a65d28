// Pointer presses and drags routed to the controls, as an event system does it: the hit goes to
// the nearest control on the hit object or its ancestors.
#include "platform/desktop/UiPointer.h"

#include "platform/desktop/UiTree.h"
#include "platform/desktop/Utf8.h"
#include "platform/desktop/WidgetShapes.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace desktop {

using engine::Vector2;

namespace {
// An object without a RectTransform gives a default rect, so callers need no null check.
engine::Rect RectOf(const engine::Component& c) {
    auto* rt = c.gameObject().GetComponent<engine::RectTransform>();
    return rt ? rt->WorldRect() : engine::Rect{};
}
} // namespace

// Takes the top-most node that blocks the pointer and climbs from it through its parents, so a
// press on a label inside a button still finds the button. With no hit or no control on the way
// up, the press comes back holding only its position.
UiPointer::Press UiPointer::ControlAt(Vector2 position) const {
    Press press;
    press.last = position;
    std::vector<UiNode> nodes = CollectUi(engine_.world());
    const UiNode* hit = HitTest(nodes, position);
    if (!hit) return press;
    for (engine::Transform* t = &hit->object->transform(); t; t = t->parent()) {
        engine::GameObject& go = t->gameObject();
        // A disabled or inactive control counts as absent, which lets the climb go on to a live
        // one further up.
        auto live = [](auto* c) { return c && c->isActiveAndEnabled() ? c : nullptr; };
        // The order matters when an object carries several controls: the first match wins, so a
        // press holds at most one.
        if (auto* b = live(go.GetComponent<engine::Button>())) {
            press.button = b;
        } else if (auto* s = live(go.GetComponent<engine::Slider>())) {
            press.slider = s;
        } else if (auto* sb = live(go.GetComponent<engine::Scrollbar>())) {
            press.scrollbar = sb;
        } else if (auto* f = live(go.GetComponent<engine::InputField>())) {
            press.field = f;
        } else {
            continue;
        }
        break;
    }
    return press;
}

void UiPointer::DragSlider(engine::Slider& slider, Vector2 position) {
    if (!slider.interactable) return;
    float t = SliderValueAt(RectOf(slider), position);
    // The 0..1 position is spread over the slider's own range: with minValue 10, maxValue 30 and t
    // 0.25 the value becomes 15.
    slider.SetValue(slider.minValue + t * (slider.maxValue - slider.minValue));
}

void UiPointer::Down(int pointerId, Vector2 position) {
    Press press = ControlAt(position);
    // Pressing the focused field again keeps its focus; pressing anything else, even empty space,
    // ends the edit before the new press is stored.
    if (focused_ && press.field != focused_) Unfocus();
    if (press.slider) DragSlider(*press.slider, position);
    presses_[pointerId] = press;
}

void UiPointer::Move(int pointerId, Vector2 position) {
    auto it = presses_.find(pointerId);
    if (it == presses_.end()) return;
    Press& press = it->second;
    if (press.slider) DragSlider(*press.slider, position);
    if (engine::Scrollbar* bar = press.scrollbar.get(); bar && bar->interactable) {
        // The bar moves by the distance since the last event, not to the pointer: with a travel of
        // 200, a 50 pixel drag adds 0.25. A handle that fills the bar has no travel, and the check
        // avoids dividing by zero.
        ScrollbarShape shape = ShapeScrollbar(RectOf(*bar), bar->value(), bar->size);
        float moved = shape.horizontal ? position.x - press.last.x : position.y - press.last.y;
        if (shape.travel > 0) bar->SetValue(bar->value() + moved / shape.travel);
    }
    // Sliding off the button and back on switches this off and on again; the press itself lasts
    // until release.
    if (press.button) press.over = ControlAt(position).button == press.button;
    press.last = position;
}

void UiPointer::Up(int pointerId, Vector2 position) {
    auto it = presses_.find(pointerId);
    if (it == presses_.end()) return;
    // Copied because erasing the entry would leave a reference dangling; the entry is gone before
    // the button acts.
    Press press = it->second;
    presses_.erase(it);
    Press released = ControlAt(position);
    if (press.button && released.button == press.button) press.button->Press();
    if (press.field && released.field == press.field && press.field->interactable)
        focused_ = press.field;
}

void UiPointer::TypeText(std::string_view utf8) {
    if (engine::InputField* f = focused_.get(); f && f->interactable)
        f->SetText(f->text() + std::string(utf8));
}

void UiPointer::Backspace() {
    if (engine::InputField* f = focused_.get(); f && f->interactable && !f->text().empty())
        f->SetText(DropLastCodePoint(f->text()));
}

void UiPointer::Submit() {
    Unfocus();
}

void UiPointer::Unfocus() {
    engine::InputField* f = focused_.get();
    // Cleared before Type runs, so code reached from there already sees no focused field.
    focused_ = nullptr;
    if (f) f->Type(f->text());
}

bool UiPointer::IsPressed(const engine::Button& button) const {
    for (const auto& [id, press] : presses_)
        if (press.button == &button && press.over) return true;
    return false;
}

} // namespace desktop

// Pressing a button from the keyboard or a game controller.
#include "platform/ui/ButtonShortcut.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/InputNames.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"

namespace engine {

KES_REFLECT(ButtonShortcut) {
    t.Field("keys", &ButtonShortcut::keys);
    t.Field("padButtons", &ButtonShortcut::padButtons);
    t.Property<std::string>("hint", [](ButtonShortcut& s) { return s.Hint(); });
}

std::string ButtonShortcut::Hint() const {
    std::string hint;
    if (!keys.empty()) hint = KeyName(keys.front());
    if (!padButtons.empty()) {
        if (!hint.empty()) hint += " / ";
        hint += PadButtonName(padButtons.front());
    }
    return hint;
}

bool ButtonShortcut::TriggeredThisFrame() const {
    const Input& in = engine().input();
    for (Key k : keys)
        if (in.GetKeyDown(k)) return true;
    for (PadButton b : padButtons)
        if (in.GetPadButtonDown(b)) return true;
    return false;
}

namespace {
// A button slid off the screen (a menu put away) is not shown, though it stays active.
bool OffScreen(const GameObject& object) {
    auto* rect = object.GetComponent<RectTransform>();
    if (!rect) return false;
    Rect r = rect->WorldRect();
    return r.x >= RectTransform::kReferenceWidth || r.y >= RectTransform::kReferenceHeight ||
           r.x + r.width <= 0 || r.y + r.height <= 0;
}
} // namespace

void ButtonShortcut::Update() {
    if (engine().time().held() || !TriggeredThisFrame() || OffScreen(gameObject())) return;
    if (Button* button = gameObject().GetComponent<Button>()) button->Press();
}

} // namespace engine

// Overlay layout.
#include "scenes/menu/OverlayKit.h"

#include "platform/engine/GameObject.h"

namespace scenes::ui {

Overlay MakeOverlay(engine::GameObject& parent, std::string name, Place panel,
                    engine::Color panelColor, engine::Color dim) {
    engine::GameObject& root = FillNode(parent, std::move(name));
    // Hidden from the start: at -760 the 720-high dim reaches up only to -400, below the screen's
    // edge at -360, until an animator moves the root.
    root.GetComponent<engine::RectTransform>()->anchoredPosition = kOverlayHidden;
    Panel(root, "Dim", {{0, 0}, {1280, 720}}, dim);
    engine::GameObject& box = Panel(root, "Panel", panel, panelColor).gameObject();
    return {root, box};
}

} // namespace scenes::ui

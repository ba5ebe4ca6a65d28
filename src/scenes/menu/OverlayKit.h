// An overlay: a dimmed screen that takes the pointer, with a panel on it; the whole slides in
// and out as one (its root is moved, the panel sits centred on it).
#pragma once

#include "scenes/ui/UiKit.h"

namespace scenes::ui {

struct Overlay {
    engine::GameObject& root;
    engine::GameObject& panel;
};

Overlay MakeOverlay(engine::GameObject& parent, std::string name, Place panel,
                    engine::Color panelColor, engine::Color dim = {0, 0, 0, 0.55f});

// Where an overlay's root rests while hidden: a screen below its place.
inline constexpr engine::Vector2 kOverlayHidden{0, -760};

} // namespace scenes::ui

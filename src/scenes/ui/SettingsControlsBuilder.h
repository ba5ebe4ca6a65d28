// The settings controls both settings screens show (quality, controller, sensitivity, gearbox,
// sound effects, music, screen effect, vibration), wired to a settings handler component.
#pragma once

#include "menu/SettingsPage.h"
#include "scenes/SceneArt.h"

namespace scenes {

// Fills `page` (a node about 1200x560) with the controls and sets the handler's fields.
void BuildSettingsControls(engine::GameObject& page, kestrion::SettingsPage& handlers,
                           const SceneArt& art);

} // namespace scenes

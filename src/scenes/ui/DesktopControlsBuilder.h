// Keys and game-controller buttons for every action of a driving screen, as controls.json
// lists them: a shortcut and a hint on each action's button, the right-the-car button, and
// the help overlay (F1, or its button) that lists every control.
#pragma once

#include "flow/TouchControls.h"
#include "platform/engine/GameObject.h"
#include "scenes/SceneArt.h"
#include "scenes/tracks/MapData.h"

namespace scenes {

// After the screen's buttons and its driving controls exist. Actions whose button the screen
// does not have are left out.
void BuildDesktopControls(engine::GameObject& canvas, kestrion::TouchControls& controls,
                          const SceneArt& art, const HudData& hud);

} // namespace scenes

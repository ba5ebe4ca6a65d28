// The driving screen's readouts beside the kit's controls: speed and gear at the bottom
// centre, and the frame-time readout under the top bar, hidden until F3 (or its toggle's
// handler) shows it.
#pragma once

#include "scenes/ui/LevelHudBuilder.h"

namespace scenes {

// Under `hud`: "Speedometer" and "FrameTime" (a button without a picture of its own, which
// the F3 shortcut of controls.json presses).
void BuildDrivingReadouts(engine::GameObject& hud, const DrivingLook& look);

} // namespace scenes

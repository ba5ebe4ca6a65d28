// The pause menu of a map scene or of free roam, with its photo panel: the pause button on the
// driving interface, the menu with its two tabs (the pause tab's buttons and contact links; the
// settings tab left empty for the in-level settings the scene builds into it), the colour
// grading on the scene camera, and the photo panel. Free roam passes no level controller.
#pragma once

#include "flow/LoadingLevel.h"
#include "flow/PauseManu.h"
#include "scenes/SceneArt.h"
#include "scenes/menu/MenuData.h"

namespace scenes {

struct PauseSetup {
    engine::GameObject& canvas;
    const SceneArt& art;
    const MenuData& data;
    kestrion::LoadingLevel& loader;
    kestrion::GamePlayMAnager* level = nullptr; // none in free roam
    engine::GameObject* drivingInterface = nullptr;
    // What the leave button calls before the loader takes the player to the level map: the
    // scene controller's handlers, in order.
    engine::Component* leaveTarget = nullptr;
    std::vector<std::string> leaveHandlers;
};

struct PauseParts {
    kestrion::PauseManu& pause;
    engine::GameObject& settingsTab; // the in-level settings are built into it
};

PauseParts BuildPauseMenu(const PauseSetup& setup);

} // namespace scenes

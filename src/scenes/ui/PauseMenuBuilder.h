// The pause menu of a map scene or of free roam, with its photo panel: the pause button on the
// driving interface, the menu with its two tabs (the pause tab's buttons and contact links; the
// settings tab left empty for the in-level settings the scene builds into it), the colour
// grading and photo mode's orbit view on the scene camera, and the photo panel with the area a
// drag turns that view over. Free roam passes no level controller, but its own and its drone.
#pragma once

#include "flow/LoadingLevel.h"
#include "flow/PauseManu.h"
#include "scenes/SceneArt.h"
#include "scenes/menu/MenuData.h"
#include "scenes/ui/UiKit.h"

namespace scenes {

struct PauseSetup {
    engine::GameObject& canvas;
    const SceneArt& art;
    const MenuData& data;
    kestrion::LoadingLevel& loader;
    kestrion::GamePlayMAnager* level = nullptr; // none in free roam
    kestrion::FreeRoamManager* freeRoam = nullptr;
    kestrion::QuadQupterController* drone = nullptr;
    engine::GameObject* drivingInterface = nullptr;
    // Where the pause button sits on the driving interface.
    ui::Place pauseButton = {{-330, 328}, {140, 52}};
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

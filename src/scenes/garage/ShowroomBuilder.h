// The garage's 3D set in the menu scene: a round showroom floor under the viewed car's spot,
// a curved back wall, lights, and the orbit camera rig looking at the car. Inactive until the
// player enters the garage.
#pragma once

#include "menu/MenuManager.h"
#include "platform/engine/Scene.h"

namespace scenes {

// Builds the set ("Garage") and the garage controller ("SportiMenuManager", disabled until
// the menu enables it), and hands both to the menu.
void BuildGarageShowroom(engine::Scene& scene, kestrion::MenuManager& menu);

} // namespace scenes

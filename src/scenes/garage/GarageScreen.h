// The garage screen of the menu scene as one build step: the interface, the menus of the
// categories and the garage animator over them.
#pragma once

#include "scenes/menu/MenuUi.h"

namespace scenes {

void BuildGarageScreen(const MenuUi& ui);

} // namespace scenes

// The menus of the wheel and performance categories, and their buttons in the strip's
// upgrade section.
#pragma once

#include "scenes/garage/GarageUi.h"

namespace scenes {

void BuildTuningMenus(const GarageUi& ui);

} // namespace scenes

// The menus of the body kit (front and rear bumpers, side skirts, roof boxes, light bars,
// special items) and of the horns, and their buttons in the strip's body section.
#pragma once

#include "scenes/garage/GarageUi.h"

namespace scenes {

void BuildBodyKitMenus(const GarageUi& ui);

} // namespace scenes

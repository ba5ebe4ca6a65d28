// The menus of the body decals, tyre treads and flags, with their pictures on the item
// buttons, wired to their categories and to the car models' bodies, tyres and flags.
#pragma once

#include "scenes/garage/GarageUi.h"

namespace scenes {

void BuildDecalMenus(const GarageUi& ui);

} // namespace scenes

// The paint shop's menus (body, rims, windows: picker, reflection slider, factory and random
// colour buttons) with their buttons in the strip's personal section, and the paint shop's
// materials: the factory window tint and the black of car 10's cabin.
#pragma once

#include "scenes/garage/GarageUi.h"

namespace scenes {

void BuildPaintMenus(const GarageUi& ui);

} // namespace scenes

// The number plate menu: the on-screen plate with its cursor and the two cursor buttons, the
// three keypads, the remove and buy buttons, and the plate's button in the strip's personal
// section; wired to the garage's plate editor.
#pragma once

#include "scenes/garage/GarageUi.h"

namespace scenes {

void BuildPlateMenu(const GarageUi& ui);

} // namespace scenes

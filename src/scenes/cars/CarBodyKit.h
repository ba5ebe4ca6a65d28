// A car's stored body kit on its model from the moment it is built, so every car shows what
// was fitted to it wherever it stands, before the garage first refreshes it.
#pragma once

#include "foundation/CarSportiManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace scenes {

// Shows car `carId`'s fitted bumpers, skirts, roof box and light bar where the car offers them
// (item 0 when none is stored or the stored one is no variant), its fitted special item,
// and the light-bar rig or the cabin as "NissanIsLight" says, on the model under `model`.
void FitStoredBodyKit(engine::Engine& engine, int carId, const kestrion::CarSportiManager& record,
                      engine::GameObject& model);

} // namespace scenes

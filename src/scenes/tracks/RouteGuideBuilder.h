// The beacon over the next gate of a map scene's running level.
#pragma once

#include "flow/GamePlayMAnager.h"
#include "platform/engine/Scene.h"
#include "scenes/tracks/MapData.h"

namespace scenes {

// The "RouteGuide" object and its "Marker": two stacked diamonds drawn without fog, so they
// show over the hills well before the gate itself comes out of the haze.
engine::GameObject& BuildRouteGuide(engine::Scene& scene, kestrion::GamePlayMAnager& manager,
                                    const MapDesign& design);

} // namespace scenes

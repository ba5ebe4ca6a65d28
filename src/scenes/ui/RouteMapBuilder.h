// The route map in the top-left corner of a driving screen, under the top bar: the picture,
// a mark per checkpoint, the finish's mark and the car's arrow, none of which takes the pointer.
#pragma once

#include "flow/RouteMap.h"
#include "scenes/tracks/MapData.h"
#include "scenes/ui/LevelHudBuilder.h"

#include <vector>

namespace scenes {

// What a screen's map shows: lines of (x, z) points, the checkpoint gates in order, the finish,
// and landmarks (free roam's fuel stations).
struct RouteMapContent {
    std::vector<std::vector<engine::Vector2>> lines;
    std::vector<engine::GameObject*> checkpoints;
    engine::Transform* finish = nullptr;
    std::vector<engine::Vector2> landmarks;
};

// Under `hud`, named "RouteMap".
kestrion::RouteMap& BuildRouteMap(engine::GameObject& hud, const DrivingLook& look,
                                  const RouteMapContent& content);

} // namespace scenes

// The driving line of a level layout, start to finish and a little beyond, as a driver who
// knows the road would take it: what the driving bot follows, and where a test finds the road.
#pragma once

#include "platform/engine/Component.h"

#include <vector>

namespace scenes {

class TrackRoute : public engine::Component {
    KES_COMPONENT(TrackRoute, engine::Component)

public:
    std::vector<engine::Vector3> waypoints; // on the road surface, in driving order
    float lengthMetres = 0;                 // start line to finish line
    float halfWidth = 5;                    // metres from the centre line to the road's edge
    bool rally = false;
};

} // namespace scenes

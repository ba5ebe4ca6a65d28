// Route reflection.
#include "scenes/tracks/TrackRoute.h"

namespace scenes {

// Registers the route's four fields for reflection, each under the same name as its member.
KES_REFLECT(TrackRoute) {
    t.Field("waypoints", &TrackRoute::waypoints);
    t.Field("lengthMetres", &TrackRoute::lengthMetres);
    t.Field("halfWidth", &TrackRoute::halfWidth);
    t.Field("rally", &TrackRoute::rally);
}

} // namespace scenes

// Where an off-road layout's designed stretches (climbs, crests, mud, fords) go on its road: in
// the order the layout lists them, each in its own share of the road between the start and the
// finish, on the straightest piece of that share that keeps the checkpoint gates clear (a climb
// may run past a gate). Rally roads have none.
#pragma once

#include "scenes/tracks/MapData.h"
#include "scenes/tracks/TrackPlanner.h"

namespace scenes {

// Fills `line.features` from the layout's list and the road's designs; kinds the road does not
// design are left out.
void PlaceFeatures(TrackLine& line, const LayoutDesign& layout, const RoadDesign& road,
                   int checkpoints);

} // namespace scenes

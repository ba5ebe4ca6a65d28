// The level's rewarded videos on the result panels: the lose panel's continue button asks for
// the continue video, a double-coin button under the win panel for the double-coin video; each
// panel gets its own waiting indicator and notice line.
#pragma once

#include "scenes/ui/LevelHudBuilder.h"

namespace scenes {

// After BuildResultPanels.
void BuildLevelVideos(const LevelUi& ui);

} // namespace scenes

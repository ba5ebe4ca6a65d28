// Which detail level each part of a big mesh draws at in a frame: the coarsest whose error
// would show as less than about two pixels, fog taking contrast away with distance; and a
// triangle budget, past which the parts whose detail shows least go coarser, so what a frame
// costs the rasteriser stays bounded however much ground a view takes in.
#pragma once

#include "platform/desktop/Frustum.h"
#include "platform/desktop/MeshChunker.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace desktop {

// How much of a surface's own colour the fog has taken at a distance, 0 to 1.
struct FogRange {
    float start = 1e9f, end = 1e9f;
    float At(float distance) const {
        return std::clamp((distance - start) / std::max(end - start, 1e-3f), 0.f, 1.f);
    }
};

struct DetailView {
    float pixelsPerUnitAtOne = 1; // screen pixels a metre spans one metre from the camera
    FogRange fog;
};

// A part of a big mesh in view, and the level it draws at.
struct DetailPart {
    const MeshChunk* chunk = nullptr;
    WorldBox box;
    float distance = 0; // from the camera to the box's centre
    float scale = 1;    // the model's largest scale
    int level = 0;
};

// How many pixels `level` of the part strays from its full detail, seen from the camera;
// infinite for a part the camera stands in.
float ScreenError(const DetailPart& part, int level, const DetailView& view);

// Sets every part's level by the two-pixel rule, then coarsens parts, least visible change first,
// until they draw at most `triangleBudget` triangles (or none can go coarser).
void ChooseDetailLevels(std::vector<DetailPart>& parts, const DetailView& view,
                        size_t triangleBudget);

} // namespace desktop

// The ground surface query over the enabled surface patches.
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/SurfacePatch.h"

#include <algorithm>

namespace engine {

void PhysicsWorld::Add(SurfacePatch& patch) {
    patch.world_ = this;
    // Adding a patch twice must not list it twice, or SurfaceAt would count its effect double.
    if (std::find(surfacePatches_.begin(), surfacePatches_.end(), &patch) == surfacePatches_.end())
        surfacePatches_.push_back(&patch);
}

void PhysicsWorld::Remove(SurfacePatch& patch) {
    std::erase(surfacePatches_, &patch);
    patch.world_ = nullptr;
}

GroundSurface PhysicsWorld::SurfaceAt(Vector3 point) const {
    GroundSurface surface;
    for (const SurfacePatch* patch : surfacePatches_) {
        float weight = patch->WeightAt(point);
        if (weight <= 0) continue;
        // The weight fades the factor towards 1: grip 0.5 at weight 0.5 multiplies by 0.75, and
        // two such patches give 0.5625. Resistance and drag add up instead.
        surface.grip *= 1 + (patch->grip - 1) * weight;
        surface.rollingResistance += patch->rollingResistance * weight;
        surface.ploughDrag += patch->ploughDrag * weight;
        if (patch->hasWater)
            surface.waterDepth = std::max(surface.waterDepth, patch->waterLevel - point.y);
    }
    return surface;
}

} // namespace engine

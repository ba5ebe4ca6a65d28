// A stretch of ground that drives unlike the rest (mud, loose sand, a ford): a strip along a
// path on the ground, `halfWidth` metres to either side of it, its effect fading in over the
// last `edgeMetres` of its width and at both ends. The path is in the object's frame, taken as
// the object stands when the patch is enabled or its path or width change. With `hasWater` the
// strip holds water up to the world height `waterLevel`, deep wherever its ground lies lower.
// Enabled patches register with the physics world, which answers what the ground is like anywhere
// (PhysicsWorld::SurfaceAt).
#pragma once

#include "platform/engine/Component.h"
#include "platform/physics/GroundSurface.h"

#include <vector>

namespace engine {

class PhysicsWorld;

class SurfacePatch : public Component {
    KES_COMPONENT(SurfacePatch, Component)

public:
    std::vector<Vector3> path; // at least two points, in the object's frame
    float halfWidth = 4;       // metres from the path to the strip's side
    float edgeMetres = 1.5f;   // the effect grows over this much at the sides and the ends
    float grip = 1;
    float rollingResistance = 0;
    float ploughDrag = 0; // see GroundSurface
    bool hasWater = false;
    float waterLevel = 0; // world height of the water's surface

    // How much of the patch's grip and resistance holds at a world point: 0 outside .. 1.
    float WeightAt(Vector3 worldPoint) const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class PhysicsWorld;
    // Places the path on the ground again when it changed since it was last placed.
    void Place() const;

    PhysicsWorld* world_ = nullptr;
    // The path as last placed, and where that put it.
    mutable std::vector<Vector3> placedFrom_;
    mutable float placedHalfWidth_ = -1;
    mutable std::vector<Vector2> placed_; // on the ground (x, z)
    mutable std::vector<float> along_;    // metres along the path to each placed point
    mutable Vector2 min_, max_;           // the strip's bounds
};

} // namespace engine

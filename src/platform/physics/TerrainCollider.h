// A heightfield collider: `width` x `depth` height samples `spacing` metres apart, sample
// (x, z) at local (x * spacing, height, z * spacing) from the object's origin (plus `center`).
// Each cell is split along the diagonal from (x+1, z) to (x, z+1); SampleHeight follows the
// same triangles, so a renderer that splits its grid the same way shows exactly what is hit.
#pragma once

#include "platform/physics/Collider.h"

#include <vector>

namespace engine {

class TerrainCollider : public Collider {
    KES_COMPONENT(TerrainCollider, Collider)

public:
    void SetHeights(int width, int depth, float spacing, std::vector<float> heights);
    int width() const { return width_; }
    int depth() const { return depth_; }
    float spacing() const { return spacing_; }
    const std::vector<float>& heights() const { return heights_; }
    float HeightAt(int x, int z) const { return heights_[size_t(z) * width_ + x]; }
    // The surface height at a local point (object frame, unscaled), clamped to the grid.
    float SampleHeight(float localX, float localZ) const;

protected:
    std::unique_ptr<btCollisionShape> CreateShape(Vector3 scale) override;
    Vector3 ShapeOffset(Vector3 scale) const override;
    bool CanMove() const override { return false; }

private:
    int width_ = 0, depth_ = 0;
    float spacing_ = 1.f;
    std::vector<float> heights_;
    float minHeight_ = 0, maxHeight_ = 0;
};

} // namespace engine

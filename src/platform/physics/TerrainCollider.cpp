// Heightfield collider shape and the height lookup that matches its triangles.
#include "platform/physics/TerrainCollider.h"

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>

#include <algorithm>

namespace engine {

namespace {

// Bullet reads the heights where they lie, so the shape carries its own copy.
class OwnedHeightfield : private std::vector<float>, public btHeightfieldTerrainShape {
public:
    // The vector base comes first, so data() already points at the copied heights when Bullet's
    // base takes it, and the copy outlives that base on destruction. Axis 1 makes y the height.
    OwnedHeightfield(int width, int depth, const std::vector<float>& heights, float minHeight,
                     float maxHeight)
        : std::vector<float>(heights),
          btHeightfieldTerrainShape(width, depth, data(), minHeight, maxHeight, 1, false) {}
};

} // namespace

KES_REFLECT(TerrainCollider) {
    t.Property<int>("width", [](TerrainCollider& c) { return c.width(); });
    t.Property<int>("depth", [](TerrainCollider& c) { return c.depth(); });
    t.Property<float>("spacing", [](TerrainCollider& c) { return c.spacing(); });
}

void TerrainCollider::SetHeights(int width, int depth, float spacing, std::vector<float> heights) {
    width_ = std::max(width, 0);
    depth_ = std::max(depth, 0);
    spacing_ = spacing;
    heights_ = std::move(heights);
    // Missing samples become 0 and extra ones are dropped, so the array always has the width_ *
    // depth_ entries that HeightAt indexes without a check.
    heights_.resize(size_t(width_) * depth_, 0.f);
    auto [lo, hi] = std::minmax_element(heights_.begin(), heights_.end());
    minHeight_ = heights_.empty() ? 0 : *lo;
    maxHeight_ = heights_.empty() ? 0 : *hi;
    ShapeChanged();
}

float TerrainCollider::SampleHeight(float localX, float localZ) const {
    localX -= center().x;
    localZ -= center().z;
    if (width_ < 2 || depth_ < 2) return (heights_.empty() ? 0 : heights_.front()) + center().y;
    float gx = std::clamp(localX / spacing_, 0.f, float(width_ - 1));
    float gz = std::clamp(localZ / spacing_, 0.f, float(depth_ - 1));
    // The far edge belongs to the last cell: with width 5, gx = 4 gives x = 3 and fx = 1, which
    // keeps x + 1 inside the grid.
    int x = std::min(int(gx), width_ - 2), z = std::min(int(gz), depth_ - 2);
    float fx = gx - x, fz = gz - z;
    float h00 = HeightAt(x, z), h10 = HeightAt(x + 1, z), h01 = HeightAt(x, z + 1),
          h11 = HeightAt(x + 1, z + 1);
    // Each triangle is a plane through its own three corners, and both formulas agree on the
    // diagonal. With h10 = 2, h01 = 4, h11 = 10 and fx = fz = 0.75, the second gives 10 - 1.5 - 2
    // = 6.5.
    float h = fx + fz <= 1 ? h00 + fx * (h10 - h00) + fz * (h01 - h00)
                           : h11 + (1 - fx) * (h01 - h11) + (1 - fz) * (h10 - h11);
    return h + center().y;
}

Vector3 TerrainCollider::ShapeOffset(Vector3 scale) const {
    // Bullet centres a heightfield on the middle of its bounds.
    Vector3 middle{(width_ - 1) * spacing_ * 0.5f, (minHeight_ + maxHeight_) * 0.5f,
                   (depth_ - 1) * spacing_ * 0.5f};
    // Shifting by the middle puts sample (0, 0) back at center(), where SampleHeight measures
    // from; width 5 at spacing 2 shifts x by 4.
    return Vector3::Scale(center() + middle, scale);
}

std::unique_ptr<btCollisionShape> TerrainCollider::CreateShape(Vector3 scale) {
    // A single row or column has no cell to collide with.
    if (width_ < 2 || depth_ < 2) return nullptr;
    auto shape =
        std::make_unique<OwnedHeightfield>(width_, depth_, heights_, minHeight_, maxHeight_);
    // Bullet sets samples one unit apart, so spacing_ enters through the x and z scaling, while
    // heights take only scale.y.
    shape->setLocalScaling(btVector3(spacing_ * scale.x, scale.y, spacing_ * scale.z));
    shape->buildAccelerator();
    return shape;
}

} // namespace engine

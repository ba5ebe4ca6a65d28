// Box collider shape.
#include "platform/physics/BoxCollider.h"

#include "platform/physics/BulletConvert.h"
#include "platform/physics/ShapeHelpers.h"
#include "platform/physics/TriangleMeshShape.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>

namespace engine {

KES_REFLECT(BoxCollider) {
    t.Property<Vector3>(
        "size", [](BoxCollider& c) { return c.size(); },
        [](BoxCollider& c, Vector3 v) { c.SetSize(v); });
}

// The new size takes effect at the world's next sync, because ShapeChanged only marks the shape
// for rebuilding.
void BoxCollider::SetSize(Vector3 size) {
    size_ = size;
    ShapeChanged();
}

// Bullet takes half extents, and the absolute value keeps them positive under a mirrored scale:
// size (2, 1, 4) at scale (1, -2, 1) gives (1, 1, 2).
std::unique_ptr<btCollisionShape> BoxCollider::CreateShape(Vector3 scale) {
    Vector3 half = shapes::Abs(Vector3::Scale(size_, scale)) * 0.5f;
    return std::make_unique<btBoxShape>(bullet::ToBt(half));
}

std::unique_ptr<btCollisionShape> BoxCollider::CreateStaticShape(Vector3 scale) {
    constexpr float kLargestConvexMetres = 20.f;
    Vector3 half = shapes::Abs(Vector3::Scale(size_, scale)) * 0.5f;
    // The limit applies to the longest full side, so exactly 20 stays convex. Triggers stay convex
    // at any size, since a triangle surface would not notice an object wholly inside it.
    if (isTrigger() || std::max({half.x, half.y, half.z}) * 2 <= kLargestConvexMetres)
        return CreateShape(scale);
    std::vector<Vector3> corners;
    // Each bit of i picks the sign on one axis, so corner 5 (binary 101) is (+x, -y, +z). The face
    // indices below rely on this numbering.
    for (int i = 0; i < 8; ++i)
        corners.push_back(
            {i & 1 ? half.x : -half.x, i & 2 ? half.y : -half.y, i & 4 ? half.z : -half.z});
    // Two triangles a face, wound outwards.
    const std::vector<uint32_t> faces{0, 4, 6, 0, 6, 2, 1, 3, 7, 1, 7, 5, 0, 1, 5, 0, 5, 4,
                                      2, 6, 7, 2, 7, 3, 0, 2, 3, 0, 3, 1, 4, 5, 7, 4, 7, 6};
    // The corners already include the object's scale, hence the scale of one here.
    return std::make_unique<TriangleMeshShape>(corners, faces, Vector3::One());
}

} // namespace engine

// Capsule collider shape.
#include "platform/physics/CapsuleCollider.h"

#include "platform/physics/ShapeHelpers.h"

#include <btBulletCollisionCommon.h>

namespace engine {

KES_REFLECT(CapsuleCollider) {
    t.Property<float>(
        "radius", [](CapsuleCollider& c) { return c.radius(); },
        [](CapsuleCollider& c, float r) { c.SetRadius(r); });
    t.Property<float>(
        "height", [](CapsuleCollider& c) { return c.height(); },
        [](CapsuleCollider& c, float h) { c.SetHeight(h); });
    t.Property<int>(
        "direction", [](CapsuleCollider& c) { return c.direction(); },
        [](CapsuleCollider& c, int axis) { c.SetDirection(axis); });
}

// Like the other setters, this only marks the shape; the world builds a new one before it next
// steps or casts a ray.
void CapsuleCollider::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    height_ = height;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int axis) {
    // The clamp keeps direction_ a valid index into the three-element arrays in CreateShape.
    direction_ = std::clamp(axis, 0, 2);
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> CapsuleCollider::CreateShape(Vector3 scale) {
    using shapes::MaxAbs;
    const float along[3] = {scale.x, scale.y, scale.z};
    // The radius follows the larger of the two scales across the axis, because a Bullet capsule is
    // round and cannot be squashed into an ellipse.
    const float across[3] = {MaxAbs(scale.y, scale.z), MaxAbs(scale.x, scale.z),
                             MaxAbs(scale.x, scale.y)};
    float radius = radius_ * across[direction_];
    // Bullet wants the length between the cap centres, so both caps come off the height. Radius
    // 0.5 and height 2 along Y at scale (1, 2, 3) give radius 1.5 and length 4 - 3 = 1. A capsule
    // shorter than its caps becomes a sphere.
    float cylinder = std::max(height_ * std::fabs(along[direction_]) - 2 * radius, 0.f);
    switch (direction_) {
    case 0:
        return std::make_unique<btCapsuleShapeX>(radius, cylinder);
    case 2:
        return std::make_unique<btCapsuleShapeZ>(radius, cylinder);
    default:
        return std::make_unique<btCapsuleShape>(radius, cylinder);
    }
}

} // namespace engine

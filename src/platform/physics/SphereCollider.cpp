// Sphere collider shape.
#include "platform/physics/SphereCollider.h"

#include "platform/physics/ShapeHelpers.h"

#include <btBulletCollisionCommon.h>

namespace engine {

// Offers the radius as a property whose writes go through SetRadius and so reach ShapeChanged;
// CreateShape builds the Bullet sphere from it.
KES_REFLECT(SphereCollider) {
    t.Property<float>(
        "radius", [](SphereCollider& c) { return c.radius(); },
        [](SphereCollider& c, float r) { c.SetRadius(r); });
}

void SphereCollider::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> SphereCollider::CreateShape(Vector3 scale) {
    // The largest absolute axis scales the radius: 0.5 under scale (1, -3, 2) gives 1.5.
    float s = shapes::MaxAbs(shapes::MaxAbs(scale.x, scale.y), scale.z);
    return std::make_unique<btSphereShape>(radius_ * s);
}

} // namespace engine

// Box collider shape.
#include "platform/physics/BoxCollider.h"

#include "platform/physics/BulletConvert.h"
#include "platform/physics/ShapeHelpers.h"

#include <btBulletCollisionCommon.h>

namespace engine {

KES_REFLECT(BoxCollider) {
    t.Property<Vector3>(
        "size", [](BoxCollider& c) { return c.size(); },
        [](BoxCollider& c, Vector3 v) { c.SetSize(v); });
}

void BoxCollider::SetSize(Vector3 size) {
    size_ = size;
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> BoxCollider::CreateShape(Vector3 scale) {
    Vector3 half = shapes::Abs(Vector3::Scale(size_, scale)) * 0.5f;
    return std::make_unique<btBoxShape>(bullet::ToBt(half));
}

} // namespace engine

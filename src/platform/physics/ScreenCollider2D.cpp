// Screen colliders register with the physics world while enabled.
#include "platform/physics/ScreenCollider2D.h"

#include "platform/engine/Engine.h"
#include "platform/physics/PhysicsWorld.h"

namespace engine {

// Exposes a screen rectangle to reflection and keeps it registered with the physics world while
// enabled. Position and size travel as separate Vector3 properties, with z read as zero and
// ignored on writing.
KES_REFLECT(ScreenCollider2D) {
    t.Field("sortingOrder", &ScreenCollider2D::sortingOrder);
    t.Property<Vector3>(
        "rect",
        [](ScreenCollider2D& s) {
            return Vector3{s.rect.x, s.rect.y, 0};
        },
        [](ScreenCollider2D& s, Vector3 v) {
            s.rect.x = v.x;
            s.rect.y = v.y;
        });
    t.Property<Vector3>(
        "size",
        [](ScreenCollider2D& s) {
            return Vector3{s.rect.width, s.rect.height, 0};
        },
        [](ScreenCollider2D& s, Vector3 v) {
            s.rect.width = v.x;
            s.rect.height = v.y;
        });
}

void ScreenCollider2D::OnEnable() {
    engine().Service<PhysicsWorld>().Add(*this);
}

void ScreenCollider2D::OnDisable() {
    if (world_) world_->Remove(*this);
}

// Covers destruction while still registered, which would leave the world a dangling pointer for
// its pointer ray casts.
ScreenCollider2D::~ScreenCollider2D() {
    if (world_) world_->Remove(*this);
}

} // namespace engine

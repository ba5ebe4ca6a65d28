// Collider basics: registration with the physics world and the shared settings.
#include "platform/physics/Collider.h"

#include "platform/engine/Engine.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

#include <btBulletCollisionCommon.h>

namespace engine {

KES_REFLECT(Collider) {
    t.Property<bool>(
        "isTrigger", [](Collider& c) { return c.isTrigger(); },
        [](Collider& c, bool on) { c.SetTrigger(on); });
    t.Property<Vector3>(
        "center", [](Collider& c) { return c.center(); },
        [](Collider& c, Vector3 v) { c.SetCenter(v); });
}

// Defined here because the header only forward-declares the Bullet types that the unique_ptr
// members own.
Collider::Collider() = default;

// Leaves the world before the members go, since Bullet and the world hold raw pointers to the
// object, the shape and the collider itself.
Collider::~Collider() {
    if (world_) world_->Remove(*this);
}

// This only queues the collider; the next SyncTransforms decides between a body's compound and a
// static object.
void Collider::OnEnable() {
    engine().Service<PhysicsWorld>().Add(*this);
}

// world_ is null once the world has removed the collider or been destroyed, so disabling after
// that does nothing.
void Collider::OnDisable() {
    if (world_) world_->Remove(*this);
}

std::unique_ptr<btCollisionShape> Collider::CreateStaticShape(Vector3 scale) {
    return CreateShape(scale);
}

void Collider::ShapeChanged() {
    // Outside a world the flag alone is enough, because EnsureShape checks it when the collider is
    // next placed.
    if (world_)
        world_->MarkShapeDirty(*this);
    else
        shapeDirty_ = true;
}

// A trigger never joins a compound and has its own flags and filter groups, all chosen on
// insertion, so a change means registering again.
void Collider::SetTrigger(bool trigger) {
    if (isTrigger_ == trigger) return;
    isTrigger_ = trigger;
    Reregister();
}

void Collider::Reregister() {
    if (!world_) return;
    // Remove clears world_, so the pointer is kept for the Add that follows.
    PhysicsWorld* world = world_;
    world->Remove(*this);
    world->Add(*this);
}

void Collider::SetCenter(Vector3 center) {
    if (center_ == center) return;
    center_ = center;
    ShapeChanged();
}

// Friction is copied into the Bullet object on insertion, so a new value travels the same path as
// a shape change.
void Collider::SetFriction(float friction) {
    friction_ = friction;
    ShapeChanged();
}

void Collider::SetRestitution(float restitution) {
    restitution_ = restitution;
    ShapeChanged();
}

Rigidbody* Collider::attachedRigidbody() const {
    // body_ is set only for a collider inside a compound. Triggers and colliders not yet placed
    // fall through to the search up the parents.
    if (body_) return body_;
    for (Transform* t = &transform(); t; t = t->parent())
        if (auto* body = t->gameObject().GetComponent<Rigidbody>(); body && body->isSimulated())
            return body;
    return nullptr;
}

} // namespace engine

// Contact manifolds into enter events: pairs touching after a step that were not touching
// after the one before, sent to the components of both objects.
#include "platform/physics/BulletConvert.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/CollisionGroups.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

namespace engine {

using bullet::FromBt;
using namespace physics_detail;

namespace {

// The smaller id goes into the high half, so a pair has one key whichever way round Bullet reports
// it: (7, 3) and (3, 7) both give 3 << 32 | 7. Remove(Collider&) relies on this layout to find an
// id in either half.
uint64_t PairKey(uint32_t a, uint32_t b) {
    if (a > b) std::swap(a, b);
    return (uint64_t(a) << 32) | b;
}

// Calls a handler on every live component of the collider's object and, when the collider
// sits on a child, of its body's object.
template <class Fn> void ForEachReceiver(Collider& collider, Fn&& fn) {
    GameObject* objects[2] = {&collider.gameObject(), nullptr};
    // The second slot is filled only when the body sits on a different object, so no component is
    // called twice.
    if (Rigidbody* body = collider.attachedRigidbody())
        if (&body->gameObject() != objects[0]) objects[1] = &body->gameObject();
    for (GameObject* go : objects) {
        if (!go) continue;
        // The list is copied into Refs first, because a handler may add, remove or destroy
        // components while the calls are under way.
        std::vector<Ref<Component>> receivers;
        for (const auto& c : go->components())
            receivers.emplace_back(c.get());
        for (auto& ref : receivers)
            if (Component* c = ref.get(); c && c->isActiveAndEnabled()) fn(*c);
    }
}

} // namespace

// Fills contacts_ with one entry per touching pair and touchingNow_ with the pairs' keys.
// DispatchEvents then compares those keys with the ones from the step before.
void PhysicsWorld::CollectContacts() {
    contacts_.clear();
    touchingNow_.clear();
    const int manifolds = dispatcher_->getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
        for (int j = 0; j < m->getNumContacts(); ++j) {
            const btManifoldPoint& pt = m->getContactPoint(j);
            // Bullet's manifolds also hold points that are near but still apart; a positive
            // distance means there is a gap.
            if (pt.getDistance() > kTouchDistance) continue;
            // The indices name the compound child that was hit, which ColliderOf turns into a
            // single collider of a body.
            Collider* a = ColliderOf(m->getBody0(), pt.m_index0);
            Collider* b = ColliderOf(m->getBody1(), pt.m_index1);
            if (!a || !b || a == b) continue;
            // A trigger riding on a body does not meet that body's own colliders.
            if ((a->isTrigger() || b->isTrigger()) && a->attachedRigidbody() &&
                a->attachedRigidbody() == b->attachedRigidbody())
                continue;
            // A pair can have several points and manifolds, and only the first insertion of its
            // key succeeds.
            if (!touchingNow_.insert(PairKey(a->id_, b->id_)).second) continue;
            contacts_.push_back({a->id_, b->id_, a, b, FromBt(pt.getPositionWorldOnB()),
                                 FromBt(pt.m_normalWorldOnB), pt.getAppliedImpulse()});
        }
    }
}

void PhysicsWorld::DispatchEvents() {
    CollectContacts();
    // New pairs are held by Ref until their turn comes, since handlers of earlier pairs can
    // destroy these colliders.
    struct Enter {
        Ref<Collider> a, b;
        Vector3 point, normal;
    };
    std::vector<Enter> entered;
    for (const Contact& c : contacts_)
        if (!touching_.count(PairKey(c.idA, c.idB)))
            entered.push_back({Ref<Collider>(c.a), Ref<Collider>(c.b), c.point, c.normal});
    // Swapped before any handler runs, so that a collider removed by a handler has its pairs
    // erased from the current set.
    touching_.swap(touchingNow_);

    // Uses the velocities saved before the step, because the solver has already changed the
    // present ones in answer to the hit. Rotation adds to the speed at the contact: linear (10, 0,
    // 0), spin (0, 1, 0) and arm (1, 0, 0) give (10, 0, -1).
    auto velocityAt = [](Collider& c, Vector3 point) {
        Rigidbody* body = c.attachedRigidbody();
        if (!body) return Vector3{};
        Vector3 arm = point - body->worldCenterOfMass();
        return body->stepStartVelocity_ + Vector3::Cross(body->stepStartAngularVelocity_, arm);
    };
    for (Enter& e : entered) {
        Collider* a = e.a.get();
        Collider* b = e.b.get();
        // An earlier handler may have switched one of them off.
        if (!a || !b || a->world_ != this || b->world_ != this) continue;
        if (a->isTrigger_ || b->isTrigger_) {
            // The other collider is looked up again for each receiver, as the previous one may
            // have destroyed it.
            ForEachReceiver(*a, [&](Component& c) {
                if (Collider* other = e.b.get()) c.OnTriggerEnter(*other);
            });
            ForEachReceiver(*b, [&](Component& c) {
                if (Collider* other = e.a.get()) c.OnTriggerEnter(*other);
            });
            continue;
        }
        Vector3 va = velocityAt(*a, e.point), vb = velocityAt(*b, e.point);
        // Each side sees the other's velocity relative to its own. With a moving at (10, 0, 0)
        // into a static b, a receives (-10, 0, 0) and b receives (10, 0, 0). Bullet's normal
        // points from b to a, so it is flipped only for b.
        Collision forA{b, b->attachedRigidbody(), &b->gameObject(), vb - va, e.point, e.normal};
        Collision forB{a, a->attachedRigidbody(), &a->gameObject(), va - vb, e.point, -e.normal};
        ForEachReceiver(*a, [&](Component& c) { c.OnCollisionEnter(forA); });
        if (e.b.get()) ForEachReceiver(*b, [&](Component& c) { c.OnCollisionEnter(forB); });
    }
}

} // namespace engine

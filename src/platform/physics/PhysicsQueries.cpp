// Ray casts: into the Bullet world, and onto the screen colliders.
#include "platform/physics/BulletConvert.h"
#include "platform/physics/Collider.h"
#include "platform/physics/CollisionGroups.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/ScreenCollider2D.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

namespace engine {

using bullet::FromBt;
using bullet::ToBt;
using namespace physics_detail;

std::optional<RaycastHit> PhysicsWorld::Raycast(Vector3 origin, Vector3 direction,
                                                float maxDistance, bool hitTriggers,
                                                const Rigidbody* ignore) {
    // Brings in transforms, shapes and registrations changed since the last step, so the ray meets
    // the scene as it stands now.
    SyncTransforms();
    Vector3 dir = direction.Normalized();
    // A zero direction has no line to follow, and the negated comparison rejects a NaN distance as
    // well as zero and negative ones.
    if (dir == Vector3{} || !(maxDistance > 0)) return std::nullopt;
    // The cap gives an infinite distance a finite end point, which Bullet needs.
    float length = std::min(maxDistance, 100000.f);
    btVector3 from = ToBt(origin), to = ToBt(origin + dir * length);

    struct Closest : btCollisionWorld::ClosestRayResultCallback {
        using ClosestRayResultCallback::ClosestRayResultCallback;
        // For a compound, Bullet reports the index of the child that was hit as the triangle
        // index. It is stored with each closer hit, so it ends up matching the closest one.
        int childIndex = -1;
        const btCollisionObject* skip = nullptr;
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            // Skipped in the broadphase filter, so a ray starting inside the ignored body passes
            // on to what lies behind it.
            return proxy->m_clientObject != skip && ClosestRayResultCallback::needsCollision(proxy);
        }
        btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
            childIndex = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
            return ClosestRayResultCallback::addSingleResult(r, normalInWorld);
        }
    } callback(from, to);
    if (ignore) callback.skip = ignore->bulletBody();
    // The ray poses as a dynamic object because the static mask accepts nothing else; with another
    // group it would pass through the ground. The mask without triggers is 15 & ~8 = 7.
    callback.m_collisionFilterGroup = kDynamicGroup;
    callback.m_collisionFilterMask = hitTriggers ? kAllGroups : kAllGroups & ~kTriggerGroup;
    world_->rayTest(from, to, callback);
    if (!callback.hasHit()) return std::nullopt;

    RaycastHit hit;
    hit.point = FromBt(callback.m_hitPointWorld);
    hit.normal = FromBt(callback.m_hitNormalWorld).Normalized();
    // The hit fraction is a share of the capped length: 0.2 of a 250 long ray is 50.
    hit.distance = callback.m_closestHitFraction * length;
    hit.collider = ColliderOf(callback.m_collisionObject, callback.childIndex);
    hit.rigidbody = hit.collider ? hit.collider->attachedRigidbody() : nullptr;
    return hit;
}

ScreenCollider2D* PhysicsWorld::Raycast2D(Vector2 screenPoint) const {
    ScreenCollider2D* top = nullptr;
    // The highest sortingOrder wins, and on a tie the one registered later. Null means that no
    // rectangle holds the point.
    for (ScreenCollider2D* s : screenColliders_)
        if (s->ScreenRect().Contains(screenPoint) && (!top || s->sortingOrder >= top->sortingOrder))
            top = s;
    return top;
}

} // namespace engine

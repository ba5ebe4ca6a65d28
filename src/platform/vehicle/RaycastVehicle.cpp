// Wheel rays and the step of the kit's raycast vehicle.
#include "platform/vehicle/RaycastVehicle.h"

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>

namespace vehicle {

void* WheelRaycaster::castRay(const btVector3& from, const btVector3& to,
                              btVehicleRaycasterResult& result) {
    struct Closest : btCollisionWorld::ClosestRayResultCallback {
        const btCollisionObject* self;
        Closest(const btVector3& a, const btVector3& b, const btCollisionObject* s)
            : ClosestRayResultCallback(a, b), self(s) {}
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
            if (object == self || !object->hasContactResponse()) return false;
            return ClosestRayResultCallback::needsCollision(proxy);
        }
    } callback(from, to, &self_);
    callback.m_flags |= btTriangleRaycastCallback::kF_UseSubSimplexConvexCastRaytest;
    world_.rayTest(from, to, callback);
    if (!callback.hasHit()) return nullptr;
    result.m_hitPointInWorld = callback.m_hitPointWorld;
    result.m_hitNormalInWorld = callback.m_hitNormalWorld.normalized();
    result.m_distFraction = callback.m_closestHitFraction;
    return const_cast<btCollisionObject*>(callback.m_collisionObject);
}

RaycastVehicle::RaycastVehicle(btRigidBody& chassis, btCollisionWorld& world,
                               std::function<bool(float)> beforeStep)
    : btRaycastVehicle(btVehicleTuning(), &chassis, &raycaster_), raycaster_(world, chassis),
      beforeStep_(std::move(beforeStep)) {
    setCoordinateSystem(0, 1, 2); // x right, y up, z forward, as the engine
}

void RaycastVehicle::updateAction(btCollisionWorld*, btScalar dt) {
    if (beforeStep_ && !beforeStep_(dt)) return;
    updateVehicle(dt);
}

void RaycastVehicle::updateFriction(btScalar dt) {
    // Bullet clamps a wheel at the top of its travel and stops pushing there; the bump stop
    // pushes on, and its load counts for the tyre's grip as the spring's does.
    btRigidBody& chassis = *getRigidBody();
    for (int i = 0; i < getNumWheels(); ++i) {
        btWheelInfo& wheel = m_wheelInfo[i];
        if (!wheel.m_raycastInfo.m_isInContact || i >= int(bumpStiffness.size())) continue;
        const btVector3& down = wheel.m_raycastInfo.m_wheelDirectionWS;
        btScalar reach =
            (wheel.m_raycastInfo.m_contactPointWS - wheel.m_raycastInfo.m_hardPointWS).dot(down);
        btScalar overTravel = wheel.m_wheelsRadius - reach; // how far past the top of travel
        if (overTravel <= 0) continue;
        btVector3 arm = wheel.m_raycastInfo.m_contactPointWS - chassis.getCenterOfMassPosition();
        btScalar closing = chassis.getVelocityInLocalPoint(arm).dot(down);
        btScalar force =
            bumpStiffness[i] * overTravel + bumpDamping[i] * std::max<btScalar>(closing, 0);
        force = std::min(force, wheel.m_maxSuspensionForce);
        chassis.applyImpulse(wheel.m_raycastInfo.m_contactNormalWS * force * dt, arm);
        wheel.m_wheelsSuspensionForce += force;
    }
    btRaycastVehicle::updateFriction(dt);
}

} // namespace vehicle

// Wheel rays and the step of the kit's raycast vehicle.
#include "platform/vehicle/RaycastVehicle.h"

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>
#include <cmath>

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

namespace {
constexpr btScalar kWaterDensity = 1000;   // kg/m^3
constexpr btScalar kWheelWaterDrag = 0.6f; // drag coefficient of a tyre wading
constexpr btScalar kPullPerGrip = 2;       // Bullet weighs a tyre's forward impulse by half
} // namespace

void RaycastVehicle::TakeGround(btScalar dt) {
    btRigidBody& chassis = *getRigidBody();
    const int n = getNumWheels();
    surfaces.assign(n, {});
    const btScalar massShare = n ? btScalar(1) / (chassis.getInvMass() * n) : 0;
    const btScalar weightShare = massShare * chassis.getGravity().length();
    for (int i = 0; i < n; ++i) {
        btWheelInfo& wheel = m_wheelInfo[i];
        if (!wheel.m_raycastInfo.m_isInContact) continue;
        const engine::GroundSurface ground =
            surfaceAt ? surfaceAt(wheel.m_raycastInfo.m_contactPointWS) : engine::GroundSurface{};
        surfaces[i] = ground;
        wheel.m_frictionSlip *= ground.grip;
        // A tyre passes on no more pull than its grip on the ground allows under its load (along
        // the wheel Bullet's friction ellipse holds twice what it holds across): where grip is
        // short, a car that drives two wheels has half the pull of one that drives four. A
        // tyre's grip follows its load more slowly than the spring does, so a wheel gone light
        // over a hump keeps the grip of its share of the car's weight.
        const btScalar load = std::max(wheel.m_wheelsSuspensionForce, weightShare);
        const btScalar pull = kPullPerGrip * wheel.m_frictionSlip * load;
        wheel.m_engineForce = std::clamp(wheel.m_engineForce, -pull, pull);
        // The way the tyre rolls, along the ground.
        const btVector3& normal = wheel.m_raycastInfo.m_contactNormalWS;
        btVector3 rolling = wheel.m_worldTransform.getBasis().getColumn(getForwardAxis());
        rolling -= normal * rolling.dot(normal);
        if (rolling.length2() < 1e-6f) continue;
        rolling.normalize();
        btVector3 arm = wheel.m_raycastInfo.m_contactPointWS - chassis.getCenterOfMassPosition();
        btScalar speed = chassis.getVelocityInLocalPoint(arm).dot(rolling);
        // Ploughing through mud at speed holds back no more than hard braking would.
        btScalar share =
            ground.rollingResistance + std::min<btScalar>(ground.ploughDrag * speed * speed, 1);
        btScalar force = share * wheel.m_wheelsSuspensionForce;
        if (ground.waterDepth > 0) {
            btScalar width = i < int(wheelWidth.size()) ? wheelWidth[i] : btScalar(0.25f);
            btScalar wet = std::min<btScalar>(ground.waterDepth, 2 * wheel.m_wheelsRadius);
            // Water thrown aside at speed: a tyre ploughing in holds back no more than hard
            // braking on its load would.
            force += std::min(0.5f * kWaterDensity * kWheelWaterDrag * width * wet * speed * speed,
                              wheel.m_wheelsSuspensionForce);
        }
        btScalar impulse = std::min(force * dt, std::fabs(speed) * massShare);
        if (impulse > 0) chassis.applyImpulse(rolling * (speed > 0 ? -impulse : impulse), arm);
    }
}

void RaycastVehicle::updateFriction(btScalar dt) {
    TakeGround(dt);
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

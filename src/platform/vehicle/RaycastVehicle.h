// The kit's wrap of Bullet's raycast vehicle (private to the vehicle library). It runs the
// car controller's drive logic inside the physics step, casts wheel rays that skip the car
// itself and triggers, and adds a bump stop: a wheel pushed up past the top of its travel
// carries the car instead of letting the body sink onto the ground. The ground under each
// wheel is asked what it is like (`surfaceAt`): its grip scales the tyre's friction, so a
// driven wheel on mud can pass on less of the engine's pull, and its rolling resistance and
// standing water hold the wheel back whether it is driven or not.
#pragma once

#include "platform/physics/GroundSurface.h"

#include <BulletDynamics/Vehicle/btRaycastVehicle.h>

#include <functional>
#include <vector>

namespace vehicle {

class WheelRaycaster : public btVehicleRaycaster {
public:
    WheelRaycaster(btCollisionWorld& world, const btCollisionObject& self)
        : world_(world), self_(self) {}
    void* castRay(const btVector3& from, const btVector3& to,
                  btVehicleRaycasterResult& result) override;

private:
    btCollisionWorld& world_;
    const btCollisionObject& self_;
};

class RaycastVehicle : public btRaycastVehicle {
public:
    RaycastVehicle(btRigidBody& chassis, btCollisionWorld& world,
                   std::function<bool(float)> beforeStep);
    void updateAction(btCollisionWorld* world, btScalar dt) override;
    void updateFriction(btScalar dt) override;

    // Bump stop stiffness and damping per wheel, N/m and N s/m.
    std::vector<float> bumpStiffness, bumpDamping;
    // Tyre width per wheel, metres: how much of it meets standing water.
    std::vector<float> wheelWidth;
    // The ground at a contact point; firm and dry when unset.
    std::function<engine::GroundSurface(const btVector3&)> surfaceAt;
    // What each wheel stood on in the last step (firm and dry when off the ground).
    std::vector<engine::GroundSurface> surfaces;

private:
    // The ground under each wheel: its grip, the pull a driven wheel can pass on, and rolling
    // resistance and water drag as impulses against each wheel's rolling (never more than
    // stops it).
    void TakeGround(btScalar dt);

    WheelRaycaster raycaster_;
    std::function<bool(float)> beforeStep_; // false: the chassis is not driven this step
};

} // namespace vehicle

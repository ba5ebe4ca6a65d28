// The kit's wrap of Bullet's raycast vehicle (private to the vehicle library). It runs the
// car controller's drive logic inside the physics step, casts wheel rays that skip the car
// itself and triggers, and adds a bump stop: a wheel pushed up past the top of its travel
// carries the car instead of letting the body sink onto the ground.
#pragma once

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

private:
    WheelRaycaster raycaster_;
    std::function<bool(float)> beforeStep_; // false: the chassis is not driven this step
};

} // namespace vehicle

// A simulated body: the colliders on its object and children form one compound shape. Dynamic
// bodies write their pose back to the transform after each physics step; a transform moved by
// code teleports the body. Kinematic ("frozen") bodies stay where code puts them with zero
// velocity, and switching back to dynamic resumes from rest.
#pragma once

#include "platform/engine/Component.h"

#include <memory>
#include <vector>

class btCollisionShape;
class btCompoundShape;
class btRigidBody;

namespace engine {

class Collider;
class PhysicsWorld;

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

class Rigidbody : public Component {
    KES_COMPONENT(Rigidbody, Component)

public:
    Rigidbody();
    ~Rigidbody() override;

    float mass() const { return mass_; }
    void SetMass(float kg);
    float drag() const { return drag_; }
    void SetDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool on);
    bool isKinematic() const { return isKinematic_; }
    void SetKinematic(bool kinematic);

    // Of the centre of mass, world space; always zero while kinematic.
    Vector3 velocity() const;
    void SetVelocity(Vector3 metresPerSecond);
    Vector3 angularVelocity() const; // radians per second, world space
    void SetAngularVelocity(Vector3 radiansPerSecond);
    Vector3 GetPointVelocity(Vector3 worldPoint) const;

    // In the object's frame; the default is the object's origin.
    Vector3 centerOfMass() const { return centerOfMass_; }
    void SetCenterOfMass(Vector3 local);
    Vector3 worldCenterOfMass() const;

    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vector3 force, Vector3 worldPoint, ForceMode mode = ForceMode::Force);

    // Moves at the next physics step (a kinematic body sweeps, a dynamic one teleports).
    void MovePosition(Vector3 position);
    void MoveRotation(Quaternion rotation);
    // Puts the object and the body at a pose now, keeping the velocities.
    void Teleport(Vector3 position, Quaternion rotation);

    bool IsSleeping() const;
    void WakeUp();
    void Sleep();

    // The Bullet body for the vehicle kit; it lives as long as this component.
    btRigidBody* bulletBody() const { return body_.get(); }
    // In the simulation: enabled, registered and built.
    bool isSimulated() const { return inWorld_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    void ApplyMassProperties();
    void ApplyDamping();
    void SetBodyPose(Vector3 position, Quaternion rotation, bool sweep);

    float mass_ = 1.f;
    float drag_ = 0.f;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    Vector3 centerOfMass_;

    // Kept by the physics world.
    PhysicsWorld* world_ = nullptr;
    std::unique_ptr<btRigidBody> body_;
    std::unique_ptr<btCompoundShape> compound_;
    std::unique_ptr<btCollisionShape> emptyShape_;
    std::vector<Collider*> colliders_; // compound child i is colliders_[i]
    bool compoundDirty_ = true;
    bool inWorld_ = false;
    bool hasMove_ = false;
    Vector3 movePosition_;
    Quaternion moveRotation_;
    // Velocities as the step began: a collision's relative velocity is the one before impact.
    Vector3 stepStartVelocity_, stepStartAngularVelocity_;
    // The local pose last written to the transform: anything else means code moved it.
    Vector3 writtenPosition_;
    Quaternion writtenRotation_;
};

} // namespace engine

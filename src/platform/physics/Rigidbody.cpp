// Rigidbody: the component side of a Bullet body. The physics world places it in the
// simulation; everything here only reads or nudges the body.
#include "platform/physics/Rigidbody.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include <cmath>

namespace engine {

using bullet::FromBt;
using bullet::ToBt;

// Wraps one Bullet body and turns property changes, forces and moves into calls on it. The body
// exists from construction, so setters work before registration; OnEnable registers with the
// physics world, and what depends on the simulation waits for world_ or inWorld_. Most calls that
// change motion end in WakeUp, since Bullet does not integrate a sleeping body. While kinematic,
// velocities read as zero, and velocity changes, forces and torques are dropped rather than
// stored.
KES_REFLECT(Rigidbody) {
    t.Property<bool>(
        "isKinematic", [](Rigidbody& r) { return r.isKinematic(); },
        [](Rigidbody& r, bool on) { r.SetKinematic(on); });
    t.Property<Vector3>(
        "velocity", [](Rigidbody& r) { return r.velocity(); },
        [](Rigidbody& r, Vector3 v) { r.SetVelocity(v); });
    t.Property<Vector3>(
        "angularVelocity", [](Rigidbody& r) { return r.angularVelocity(); },
        [](Rigidbody& r, Vector3 v) { r.SetAngularVelocity(v); });
    t.Property<float>(
        "mass", [](Rigidbody& r) { return r.mass(); },
        [](Rigidbody& r, float kg) { r.SetMass(kg); });
    t.Property<float>(
        "drag", [](Rigidbody& r) { return r.drag(); }, [](Rigidbody& r, float d) { r.SetDrag(d); });
    t.Property<float>(
        "angularDrag", [](Rigidbody& r) { return r.angularDrag(); },
        [](Rigidbody& r, float d) { r.SetAngularDrag(d); });
    t.Property<bool>(
        "useGravity", [](Rigidbody& r) { return r.useGravity(); },
        [](Rigidbody& r, bool on) { r.SetUseGravity(on); });
    t.Property<bool>("isSleeping", [](Rigidbody& r) { return r.IsSleeping(); });
}

Rigidbody::Rigidbody() {
    // Bullet needs a shape at construction, before any collider is known, so an empty one owned
    // here stands in.
    emptyShape_ = std::make_unique<btEmptyShape>();
    btRigidBody::btRigidBodyConstructionInfo info(mass_, nullptr, emptyShape_.get());
    body_ = std::make_unique<btRigidBody>(info);
}

Rigidbody::~Rigidbody() {
    // The world holds raw pointers to its bodies, so a body still registered must leave before its
    // memory goes.
    if (world_) world_->Remove(*this);
}

void Rigidbody::OnEnable() {
    engine().Service<PhysicsWorld>().Add(*this);
}

void Rigidbody::OnDisable() {
    if (world_) world_->Remove(*this);
}

void Rigidbody::SetMass(float kg) {
    // Zero or less becomes 0.0001 kg, because Bullet reads mass 0 as a static body.
    mass_ = std::max(kg, 1e-4f);
    if (inWorld_) ApplyMassProperties();
    WakeUp();
}

void Rigidbody::ApplyMassProperties() {
    if (isKinematic_) {
        // Mass 0 gives an infinite effective mass, so contacts cannot push a kinematic body; mass_
        // keeps the real value for the switch back.
        body_->setMassProps(0, btVector3(0, 0, 0));
    } else {
        btVector3 inertia(0, 0, 0);
        // Without child shapes the inertia stays zero, which Bullet takes as no rotation at all
        // from torques.
        if (compound_ && compound_->getNumChildShapes() > 0)
            compound_->calculateLocalInertia(mass_, inertia);
        body_->setMassProps(mass_, inertia);
        // A zero mass has marked it static; a dynamic body never is.
        body_->setCollisionFlags(body_->getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT);
    }
    // Torques use the world-space inverse inertia, which setMassProps alone leaves at its old
    // value.
    body_->updateInertiaTensor();
}

// Drag 1 gives a damping of 0.632, so about 0.368 of the speed is left after a second. Negative
// drag counts as zero here, though the getter still returns it.
void Rigidbody::ApplyDamping() {
    // The drag coefficients slow a body by e^-drag per second; Bullet keeps (1 - d) per second.
    body_->setDamping(1.f - std::exp(-std::max(drag_, 0.f)),
                      1.f - std::exp(-std::max(angularDrag_, 0.f)));
}

void Rigidbody::SetDrag(float drag) {
    drag_ = drag;
    ApplyDamping();
}

void Rigidbody::SetAngularDrag(float drag) {
    angularDrag_ = drag;
    ApplyDamping();
}

void Rigidbody::SetUseGravity(bool on) {
    if (useGravity_ == on) return;
    useGravity_ = on;
    int flags = body_->getFlags();
    // The flag stops Bullet from overwriting this body's gravity when the body is added or the
    // world's gravity changes.
    body_->setFlags(on ? flags & ~BT_DISABLE_WORLD_GRAVITY : flags | BT_DISABLE_WORLD_GRAVITY);
    Vector3 g = world_ ? world_->gravity() : Vector3{0, -9.81f, 0};
    body_->setGravity(on ? ToBt(g) : btVector3(0, 0, 0));
    WakeUp();
}

void Rigidbody::SetKinematic(bool kinematic) {
    if (isKinematic_ == kinematic) return;
    isKinematic_ = kinematic;
    // Unregistered, only the flag changes.
    if (world_) world_->RefreshBodyMode(*this);
}

Vector3 Rigidbody::velocity() const {
    return isKinematic_ ? Vector3{} : FromBt(body_->getLinearVelocity());
}

void Rigidbody::SetVelocity(Vector3 v) {
    if (isKinematic_) return;
    body_->setLinearVelocity(ToBt(v));
    WakeUp();
}

Vector3 Rigidbody::angularVelocity() const {
    return isKinematic_ ? Vector3{} : FromBt(body_->getAngularVelocity());
}

void Rigidbody::SetAngularVelocity(Vector3 w) {
    if (isKinematic_) return;
    body_->setAngularVelocity(ToBt(w));
    WakeUp();
}

Vector3 Rigidbody::GetPointVelocity(Vector3 worldPoint) const {
    if (isKinematic_) return {};
    // The offset runs from the centre of mass in world axes. Spinning at 2 rad/s about Y, a point
    // 3 m along X gains 6 m/s along -Z.
    btVector3 rel = ToBt(worldPoint) - body_->getCenterOfMassPosition();
    return FromBt(body_->getVelocityInLocalPoint(rel));
}

void Rigidbody::SetCenterOfMass(Vector3 local) {
    centerOfMass_ = local;
    if (world_) world_->MarkBodyDirty(*this);
}

Vector3 Rigidbody::worldCenterOfMass() const {
    // Computed from the transform, so it also works for a body outside the simulation.
    return transform().TransformPoint(centerOfMass_);
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    if (isKinematic_) return;
    btVector3 f = ToBt(force);
    // Forces add up until the next step, while impulses change the velocity at once. Multiplying
    // by mass cancels Bullet's division: 2 m/s² on 1000 kg is applied as 2000 N.
    switch (mode) {
    case ForceMode::Force:
        body_->applyCentralForce(f);
        break;
    case ForceMode::Acceleration:
        body_->applyCentralForce(f * mass_);
        break;
    case ForceMode::Impulse:
        body_->applyCentralImpulse(f);
        break;
    case ForceMode::VelocityChange:
        body_->applyCentralImpulse(f * mass_);
        break;
    }
    WakeUp();
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
    if (isKinematic_) return;
    btVector3 t = ToBt(torque);
    // Acceleration and velocity change ignore the inertia, as they do for forces.
    btMatrix3x3 inertia = body_->getInvInertiaTensorWorld().inverse();
    switch (mode) {
    case ForceMode::Force:
        body_->applyTorque(t);
        break;
    case ForceMode::Acceleration:
        body_->applyTorque(inertia * t);
        break;
    case ForceMode::Impulse:
        body_->applyTorqueImpulse(t);
        break;
    case ForceMode::VelocityChange:
        body_->applyTorqueImpulse(inertia * t);
        break;
    }
    WakeUp();
}

void Rigidbody::AddForceAtPosition(Vector3 force, Vector3 worldPoint, ForceMode mode) {
    if (isKinematic_) return;
    btVector3 f = ToBt(force);
    btVector3 rel = ToBt(worldPoint) - body_->getCenterOfMassPosition();
    // Only the mass is cancelled here; the spin from the off-centre push still depends on the
    // inertia.
    switch (mode) {
    case ForceMode::Force:
        body_->applyForce(f, rel);
        break;
    case ForceMode::Acceleration:
        body_->applyForce(f * mass_, rel);
        break;
    case ForceMode::Impulse:
        body_->applyImpulse(f, rel);
        break;
    case ForceMode::VelocityChange:
        body_->applyImpulse(f * mass_, rel);
        break;
    }
    WakeUp();
}

void Rigidbody::MovePosition(Vector3 position) {
    // The first move of a pair fills in the other half from the current pose, so MovePosition and
    // MoveRotation combine in either order.
    if (!hasMove_) moveRotation_ = transform().rotation();
    movePosition_ = position;
    hasMove_ = true;
}

void Rigidbody::MoveRotation(Quaternion rotation) {
    if (!hasMove_) movePosition_ = transform().position();
    moveRotation_ = rotation.Normalized();
    hasMove_ = true;
}

void Rigidbody::Teleport(Vector3 position, Quaternion rotation) {
    Transform& t = transform();
    t.SetPosition(position);
    t.SetRotation(rotation);
    // A move still pending would otherwise override this pose at the next step.
    hasMove_ = false;
    if (!inWorld_) return;
    SetBodyPose(position, rotation, false);
    // Read back as local values, since the arguments are in world space; a mismatch would look
    // like another move by code.
    writtenPosition_ = t.localPosition();
    writtenRotation_ = t.localRotation();
    WakeUp();
}

void Rigidbody::SetBodyPose(Vector3 position, Quaternion rotation, bool sweep) {
    // Bullet places a body by its centre of mass, not the object's origin. With centre (0,1,0),
    // scale 2 and no rotation, position (5,0,0) gives (5,2,0).
    Vector3 com = position + rotation * Vector3::Scale(centerOfMass_, transform().lossyScale());
    btTransform pose = ToBt(com, rotation);
    body_->setWorldTransform(pose);
    // Without a sweep the step sees no motion, so a kinematic body keeps zero velocity.
    if (!sweep) body_->setInterpolationWorldTransform(pose);
}

bool Rigidbody::IsSleeping() const {
    // Kinematic and unsimulated bodies never count as sleeping.
    return inWorld_ && !isKinematic_ && !body_->isActive();
}

void Rigidbody::WakeUp() {
    if (!isKinematic_) body_->activate(true);
}

void Rigidbody::Sleep() {
    if (isKinematic_) return;
    // Cleared first, so that a later wake-up does not resume the old motion.
    body_->setLinearVelocity(btVector3(0, 0, 0));
    body_->setAngularVelocity(btVector3(0, 0, 0));
    body_->forceActivationState(ISLAND_SLEEPING);
}

} // namespace engine

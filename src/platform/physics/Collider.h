// The base of every 3D collider. A collider with no Rigidbody on its object or a parent is
// static; under a Rigidbody it becomes one part of that body's compound shape. Triggers never
// push anything back: they only report OnTriggerEnter. Its tag is its object's tag.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

#include <cstdint>
#include <memory>
#include <string>

class btCollisionObject;
class btCollisionShape;

namespace engine {

class PhysicsWorld;
class Rigidbody;

class Collider : public Component {
    KES_COMPONENT(Collider, Component)

public:
    Collider();
    ~Collider() override;

    bool isTrigger() const { return isTrigger_; }
    void SetTrigger(bool trigger);
    // Offset of the shape in the object's own frame.
    Vector3 center() const { return center_; }
    void SetCenter(Vector3 center);
    float friction() const { return friction_; }
    void SetFriction(float friction);
    float restitution() const { return restitution_; }
    void SetRestitution(float restitution);

    const std::string& tag() const { return gameObject().tag; }
    // The body this collider moves with, if any (for triggers too).
    Rigidbody* attachedRigidbody() const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    // The shape in the object's frame (without `center`), scaled by the object's world scale.
    virtual std::unique_ptr<btCollisionShape> CreateShape(Vector3 scale) = 0;
    // The shape when it stands alone and never moves; the same unless a form of it answers
    // ray casts better.
    virtual std::unique_ptr<btCollisionShape> CreateStaticShape(Vector3 scale);
    // Where the shape's own origin sits in the object's frame, scaled.
    virtual Vector3 ShapeOffset(Vector3 scale) const { return Vector3::Scale(center_, scale); }
    // Triangle meshes and heightfields can only be static.
    virtual bool CanMove() const { return true; }
    // Subclasses call this when a shape parameter changes; the world rebuilds before its step.
    void ShapeChanged();
    // Sorts it anew into a body's compound or an object of its own.
    void Reregister();

private:
    friend class PhysicsWorld;
    friend class Rigidbody;

    bool isTrigger_ = false;
    Vector3 center_;
    float friction_ = 0.8f;
    float restitution_ = 0.f;

    // Kept by the physics world.
    PhysicsWorld* world_ = nullptr;
    uint32_t id_ = 0; // new on every registration, so a re-enabled collider meets things anew
    std::unique_ptr<btCollisionShape> shape_;
    std::unique_ptr<btCollisionObject> object_; // static and trigger colliders
    Vector3 shapeScale_;
    bool shapeDirty_ = true;
    bool staticShape_ = false;  // shape_ came from CreateStaticShape
    Rigidbody* body_ = nullptr; // the body whose compound holds this collider
    Vector3 placedPosition_;    // the pose the static object was last given
    Quaternion placedRotation_;
};

} // namespace engine

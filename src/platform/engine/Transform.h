// Position, rotation and scale relative to the parent, and the parent-child tree of objects.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

#include <string_view>
#include <vector>

namespace engine {

// Holds the local pose and the links of the object tree, and derives everything in world space
// from them when asked. Local setters write one field and notify nobody, which works because no
// world value is cached. Links are different: parent_ and the parent's children_ must agree, so
// changes go through SetParent, or through World when it creates or destroys objects.
class Transform : public Component {
    KES_COMPONENT(Transform, Component)

public:
    Vector3 localPosition() const { return localPosition_; }
    Quaternion localRotation() const { return localRotation_; }
    Vector3 localScale() const { return localScale_; }
    void SetLocalPosition(Vector3 p) { localPosition_ = p; }
    void SetLocalRotation(Quaternion q) { localRotation_ = q; }
    void SetLocalScale(Vector3 s) { localScale_ = s; }
    Vector3 localEulerAngles() const { return localRotation_.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 e) { localRotation_ = Quaternion::Euler(e); }

    Vector3 position() const;
    Quaternion rotation() const;
    Vector3 lossyScale() const;
    void SetPosition(Vector3 worldPosition);
    void SetRotation(Quaternion worldRotation);
    // Angles are derived from the quaternion, so they may differ from the ones that were set while
    // meaning the same rotation.
    Vector3 eulerAngles() const { return rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
    void SetPositionAndRotation(Vector3 p, Quaternion q) {
        SetPosition(p);
        SetRotation(q);
    }

    Vector3 forward() const { return rotation() * Vector3::Forward(); }
    Vector3 right() const { return rotation() * Vector3::Right(); }
    Vector3 up() const { return rotation() * Vector3::Up(); }
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 TransformDirection(Vector3 local) const { return rotation() * local; }
    // The new turn is multiplied on the right, so it is about the object's own axes as they stand
    // now.
    void Rotate(Vector3 eulerDegrees) {
        localRotation_ = localRotation_ * Quaternion::Euler(eulerDegrees);
    }
    // The offset is along world axes, whatever the object's or its parent's rotation.
    void Translate(Vector3 world) { SetPosition(position() + world); }

    Transform* parent() const { return parent_; }
    // Keeps the world pose by default, as an editor drag would.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    const std::vector<Transform*>& children() const { return children_; }
    size_t childCount() const { return children_.size(); }
    Transform* GetChild(size_t i) const { return i < children_.size() ? children_[i] : nullptr; }
    // A child by name, or a path of names separated by '/'.
    Transform* Find(std::string_view path) const;
    Transform& root();
    bool IsChildOf(const Transform& other) const;

private:
    // World writes parent_ and children_ directly when it links a new object or unlinks a
    // destroyed one.
    friend class World;
    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::One();
    // Null for a root, whose local pose is then its world pose.
    Transform* parent_ = nullptr;
    // Not owned: World owns the objects. The order is the order of attachment, and hierarchy walks
    // follow it.
    std::vector<Transform*> children_;
};

} // namespace engine

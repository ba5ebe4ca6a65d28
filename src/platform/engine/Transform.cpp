// World-space pose from the parent chain, and re-parenting.
#include "platform/engine/Transform.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

#include <algorithm>

namespace engine {

// Poses are stored only relative to the parent. World values are worked out on each call by
// recursing up the parent chain, so moving a parent moves its whole subtree with no update step.
// The world setters run the other way: they take the parent's pose out of the value and write the
// local fields. SetParent changes both ends of the link, then hands over to World, which settles
// scene and activity.
KES_REFLECT(Transform) {
    t.Property<Vector3>(
        "position", [](Transform& x) { return x.position(); },
        [](Transform& x, Vector3 v) { x.SetPosition(v); });
    t.Property<Vector3>(
        "localPosition", [](Transform& x) { return x.localPosition(); },
        [](Transform& x, Vector3 v) { x.SetLocalPosition(v); });
    t.Property<Vector3>(
        "eulerAngles", [](Transform& x) { return x.eulerAngles(); },
        [](Transform& x, Vector3 v) { x.SetEulerAngles(v); });
    t.Property<Vector3>(
        "localEulerAngles", [](Transform& x) { return x.localEulerAngles(); },
        [](Transform& x, Vector3 v) { x.SetLocalEulerAngles(v); });
    t.Property<Vector3>(
        "localScale", [](Transform& x) { return x.localScale(); },
        [](Transform& x, Vector3 v) { x.SetLocalScale(v); });
    t.Property<int>("childCount", [](Transform& x) { return static_cast<int>(x.childCount()); });
}

Vector3 Transform::position() const {
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

Quaternion Transform::rotation() const {
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

// Multiplies axis by axis and leaves rotation out, so under a turned parent with uneven scale it
// is only an approximation.
Vector3 Transform::lossyScale() const {
    return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

void Transform::SetPosition(Vector3 worldPosition) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(worldPosition) : worldPosition;
}

void Transform::SetRotation(Quaternion worldRotation) {
    // Normalized so that rounding in the product does not change the quaternion's length.
    localRotation_ =
        parent_ ? (parent_->rotation().Inverse() * worldRotation).Normalized() : worldRotation;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    // Scale, then rotate, then move: with scale 2, no rotation and position (10,0,0), the point
    // (1,0,0) becomes (12,0,0) in the parent's space.
    Vector3 p = localPosition_ + localRotation_ * Vector3::Scale(localScale_, local);
    return parent_ ? parent_->TransformPoint(p) : p;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    // The same steps undone in reverse, outermost parent first: 12 - 10 = 2, then 2 / 2 = 1.
    Vector3 p = parent_ ? parent_->InverseTransformPoint(world) : world;
    Vector3 q = localRotation_.Inverse() * (p - localPosition_);
    // An axis scaled to zero divides by 1e-9 instead of by zero.
    auto safe = [](float s) { return std::fabs(s) > 1e-9f ? s : 1e-9f; };
    return {q.x / safe(localScale_.x), q.y / safe(localScale_.y), q.z / safe(localScale_.z)};
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    // A parent from the object's own subtree would close a loop, and the walks up the chain would
    // not end.
    if (parent == parent_ || parent == this || (parent && parent->IsChildOf(*this))) return;
    // Read before parent_ changes, since these values depend on the old chain.
    Vector3 worldPos = position();
    Quaternion worldRot = rotation();
    Vector3 worldScale = lossyScale();
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        Vector3 ps = parent_ ? parent_->lossyScale() : Vector3::One();
        auto safe = [](float s) { return std::fabs(s) > 1e-9f ? s : 1e-9f; };
        // A world scale of 6 under a parent scaled by 3 gives a local scale of 2.
        localScale_ = {worldScale.x / safe(ps.x), worldScale.y / safe(ps.y),
                       worldScale.z / safe(ps.z)};
    }
    // Comes last, because World reads the new parent_ and may run component callbacks.
    gameObject().world().OnParentChanged(gameObject());
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty() && at) {
        size_t slash = path.find('/');
        // "Arm/Hand" looks for "Arm" among the direct children, then "Hand" among those of the
        // first match. Inactive children match too, and an empty path gives this transform.
        std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : at->children_)
            if (c->gameObject().name == name) {
                next = c;
                break;
            }
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(at);
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_)
        t = t->parent_;
    return *t;
}

// A transform counts as a child of itself.
bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &other) return true;
    return false;
}

} // namespace engine

// A sphere collider of `radius` around `center`.
#pragma once

#include "platform/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
    KES_COMPONENT(SphereCollider, Collider)

public:
    float radius() const { return radius_; }
    void SetRadius(float radius);

protected:
    std::unique_ptr<btCollisionShape> CreateShape(Vector3 scale) override;

private:
    float radius_ = 0.5f;
};

} // namespace engine

// A box collider: `size` in the object's frame around `center`. A large static box (a floor)
// is made of triangles: Bullet's ray casts against big convex boxes miss or land centimetres
// off, and wheel rays need the ground exactly.
#pragma once

#include "platform/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
    KES_COMPONENT(BoxCollider, Collider)

public:
    Vector3 size() const { return size_; }
    void SetSize(Vector3 size);

protected:
    std::unique_ptr<btCollisionShape> CreateShape(Vector3 scale) override;
    std::unique_ptr<btCollisionShape> CreateStaticShape(Vector3 scale) override;

private:
    Vector3 size_ = Vector3::One();
};

} // namespace engine

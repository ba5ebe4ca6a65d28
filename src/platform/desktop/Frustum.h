// View-frustum culling: the six clip planes of a view-projection matrix, tested against boxes.
#pragma once

#include "platform/desktop/Matrix4.h"
#include "platform/render/Mesh.h"

#include <array>

namespace desktop {

// A box in world space given by centre and half extents (the mesh bounds moved by the model).
struct WorldBox {
    engine::Vector3 center, extents;
    static WorldBox FromLocal(const engine::Bounds& local, const Matrix4& model);
};

class Frustum {
public:
    explicit Frustum(const Matrix4& viewProjection);
    bool Intersects(const WorldBox& box) const;

private:
    struct Plane {
        engine::Vector3 normal;
        float distance;
    };
    std::array<Plane, 6> planes_;
};

} // namespace desktop

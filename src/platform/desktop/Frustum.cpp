// Plane extraction (Gribb-Hartmann) and the box test.
#include "platform/desktop/Frustum.h"

#include <cmath>

namespace desktop {

using engine::Vector3;

// Decides whether a box can be seen through a view-projection matrix. FromLocal turns mesh bounds
// into an axis-aligned world box, the Frustum constructor takes six inward-facing planes from the
// matrix, and Intersects drops a box lying wholly behind one of them. The test errs towards
// drawing: a box outside near a corner may still pass.
WorldBox WorldBox::FromLocal(const engine::Bounds& local, const Matrix4& model) {
    Vector3 c = model.TransformPoint(local.center());
    Vector3 e = local.size() * 0.5f;
    // Extents of the rotated box: |M| * e.
    Vector3 we{std::fabs(model.at(0, 0)) * e.x + std::fabs(model.at(0, 1)) * e.y +
                   std::fabs(model.at(0, 2)) * e.z,
               std::fabs(model.at(1, 0)) * e.x + std::fabs(model.at(1, 1)) * e.y +
                   std::fabs(model.at(1, 2)) * e.z,
               std::fabs(model.at(2, 0)) * e.x + std::fabs(model.at(2, 1)) * e.y +
                   std::fabs(model.at(2, 2)) * e.z};
    return {c, we};
}

Frustum::Frustum(const Matrix4& vp) {
    auto row = [&](int r) {
        return std::array<float, 4>{vp.at(r, 0), vp.at(r, 1), vp.at(r, 2), vp.at(r, 3)};
    };
    auto r0 = row(0), r1 = row(1), r2 = row(2), r3 = row(3);
    // Clip space keeps -w <= x <= w, so w + x >= 0 gives one side and w - x >= 0 the other; y and
    // z work alike.
    auto make = [&](int i, float sign, const std::array<float, 4>& r) {
        float a = r3[0] + sign * r[0], b = r3[1] + sign * r[1], c = r3[2] + sign * r[2],
              d = r3[3] + sign * r[3];
        // Unit normals make plane distances true lengths; a near-zero normal is left undivided.
        float len = std::sqrt(a * a + b * b + c * c);
        if (len < 1e-12f) len = 1;
        planes_[i] = {{a / len, b / len, c / len}, d / len};
    };
    make(0, 1, r0);
    make(1, -1, r0);
    make(2, 1, r1);
    make(3, -1, r1);
    make(4, 1, r2);
    make(5, -1, r2);
}

bool Frustum::Intersects(const WorldBox& box) const {
    for (const Plane& p : planes_) {
        // The box's reach along the normal: with normal (1, 0, 0) and x extent 2, a centre at -3
        // is out, at -1 still in.
        float radius = std::fabs(p.normal.x) * box.extents.x +
                       std::fabs(p.normal.y) * box.extents.y +
                       std::fabs(p.normal.z) * box.extents.z;
        if (Vector3::Dot(p.normal, box.center) + p.distance < -radius) return false;
    }
    return true;
}

} // namespace desktop

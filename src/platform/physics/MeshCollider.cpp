// Mesh collider shapes: a BVH over the triangles, or their convex hull.
#include "platform/physics/MeshCollider.h"

#include "platform/physics/BulletConvert.h"
#include "platform/physics/TriangleMeshShape.h"

#include <btBulletCollisionCommon.h>

namespace engine {

KES_REFLECT(MeshCollider) {
    t.Property<bool>(
        "convex", [](MeshCollider& c) { return c.convex(); },
        [](MeshCollider& c, bool on) { c.SetConvex(on); });
}

void MeshCollider::SetTriangles(std::vector<Vector3> vertices, std::vector<uint32_t> triangles) {
    vertices_ = std::move(vertices);
    triangles_ = std::move(triangles);
    triangles_.resize(triangles_.size() / 3 * 3);
    ShapeChanged();
}

void MeshCollider::SetConvex(bool convex) {
    if (convex_ == convex) return;
    convex_ = convex;
    ShapeChanged();
    Reregister(); // a convex hull may join a body, a triangle mesh may not
}

std::unique_ptr<btCollisionShape> MeshCollider::CreateShape(Vector3 scale) {
    if (vertices_.empty()) return nullptr;
    if (convex_) {
        auto hull = std::make_unique<btConvexHullShape>();
        for (Vector3 p : vertices_)
            hull->addPoint(bullet::ToBt(Vector3::Scale(p, scale)), false);
        hull->recalcLocalAabb();
        return hull;
    }
    if (triangles_.empty()) return nullptr;
    return std::make_unique<TriangleMeshShape>(vertices_, triangles_, scale);
}

} // namespace engine

// Mesh collider shapes: a BVH over the triangles, or their convex hull.
#include "platform/physics/MeshCollider.h"

#include "platform/physics/BulletConvert.h"

#include <btBulletCollisionCommon.h>

namespace engine {

namespace {

// Bullet keeps pointers into the triangle arrays, so the shape carries its own copy.
struct TriangleData {
    std::vector<btScalar> vertices;
    std::vector<int> indices;
    btTriangleIndexVertexArray array;

    TriangleData(const std::vector<Vector3>& v, const std::vector<uint32_t>& t, Vector3 scale)
        : indices(t.begin(), t.end()) {
        vertices.reserve(v.size() * 3);
        for (Vector3 p : v) {
            p = Vector3::Scale(p, scale);
            vertices.insert(vertices.end(), {p.x, p.y, p.z});
        }
        btIndexedMesh mesh;
        mesh.m_numTriangles = int(indices.size() / 3);
        mesh.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(indices.data());
        mesh.m_triangleIndexStride = 3 * int(sizeof(int));
        mesh.m_numVertices = int(v.size());
        mesh.m_vertexBase = reinterpret_cast<const unsigned char*>(vertices.data());
        mesh.m_vertexStride = 3 * int(sizeof(btScalar));
        array.addIndexedMesh(mesh, PHY_INTEGER);
    }
};

class OwnedTriangleMesh : private TriangleData, public btBvhTriangleMeshShape {
public:
    OwnedTriangleMesh(const std::vector<Vector3>& v, const std::vector<uint32_t>& t, Vector3 s)
        : TriangleData(v, t, s), btBvhTriangleMeshShape(&array, true) {}
};

} // namespace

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
    return std::make_unique<OwnedTriangleMesh>(vertices_, triangles_, scale);
}

} // namespace engine

// A collider from triangles, usually a render mesh's: a static triangle mesh, or its convex
// hull when `convex` (the only form that may move with a Rigidbody).
#pragma once

#include "platform/physics/Collider.h"
#include "platform/render/Mesh.h"

#include <cstdint>
#include <vector>

namespace engine {

class MeshCollider : public Collider {
    KES_COMPONENT(MeshCollider, Collider)

public:
    // The mesh is copied: later edits of it need another SetMesh.
    void SetMesh(const Mesh& mesh) { SetTriangles(mesh.vertices, mesh.triangles); }
    void SetTriangles(std::vector<Vector3> vertices, std::vector<uint32_t> triangles);
    const std::vector<Vector3>& vertices() const { return vertices_; }
    bool convex() const { return convex_; }
    void SetConvex(bool convex);

protected:
    std::unique_ptr<btCollisionShape> CreateShape(Vector3 scale) override;
    bool CanMove() const override { return convex_; }

private:
    std::vector<Vector3> vertices_;
    std::vector<uint32_t> triangles_;
    bool convex_ = false;
};

} // namespace engine

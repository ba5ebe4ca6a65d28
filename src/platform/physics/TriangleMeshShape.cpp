// Copying triangles into the layout Bullet reads.
#include "platform/physics/TriangleMeshShape.h"

namespace engine::detail {

// Copies a mesh into flat arrays of scaled vertices and int indices, then describes them to
// Bullet's triangle array. TriangleMeshShape inherits this struct first, so the arrays are filled
// before the tree is built over them.
TriangleData::TriangleData(const std::vector<Vector3>& v, const std::vector<uint32_t>& t,
                           Vector3 scale)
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
    // Only the addresses are handed over, so neither vector may be resized after this.
    array.addIndexedMesh(mesh, PHY_INTEGER);
}

} // namespace engine::detail

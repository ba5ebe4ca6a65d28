// The shared mesh toolkit.
#include "platform/render/MeshKit.h"

#include <cmath>
#include <utility>

namespace engine::meshkit {

namespace {

// Builds flat-shaded geometry in layers: a box is made of quads, a quad of two triangles, and a
// triangle of three fresh vertices. Vertices are not shared between triangles, which lets each
// face keep its own normal and colour. Winding is settled in one place, Triangle, by comparing the
// face normal with an outward direction. Callers append as many shapes as they like and then call
// Finish once.
constexpr float kTinyArea = 1e-10f;

Vector3 FaceNormal(Vector3 a, Vector3 b, Vector3 c) {
    return Vector3::Cross(b - a, c - a);
}

} // namespace

std::shared_ptr<Mesh> NewMesh(std::string name) {
    return std::make_shared<Mesh>(std::move(name));
}

void Finish(Mesh& mesh) {
    mesh.RecalculateBounds();
    mesh.MarkChanged();
}

// Pushes to all four arrays together, which keeps them the same length and makes one index valid
// in each.
uint32_t AddVertex(Mesh& mesh, Vector3 p, Vector3 n, Color c, Vector2 uv) {
    mesh.vertices.push_back(p);
    mesh.normals.push_back(n);
    mesh.colors.push_back(c);
    mesh.uvs.push_back(uv);
    return static_cast<uint32_t>(mesh.vertices.size() - 1);
}

void Triangle(Mesh& mesh, Vector3 a, Vector3 b, Vector3 c, Vector3 na, Vector3 nb, Vector3 nc,
              Color color, Vector3 outward, Vector2 ua, Vector2 ub, Vector2 uc) {
    Vector3 n = FaceNormal(a, b, c);
    // Compares the squared length of the cross product, which is twice the area: the limit 1e-10
    // means a length of 1e-5, or an area of 5e-6.
    if (Vector3::Dot(n, n) < kTinyArea) return;
    // Swapping two corners reverses the winding, and their normals and texture coordinates must
    // move with them. A zero `outward` gives a dot product of 0, so the given order stays.
    if (Vector3::Dot(n, outward) < 0) {
        std::swap(b, c);
        std::swap(nb, nc);
        std::swap(ub, uc);
    }
    uint32_t ia = AddVertex(mesh, a, na, color, ua);
    uint32_t ib = AddVertex(mesh, b, nb, color, ub);
    uint32_t ic = AddVertex(mesh, c, nc, color, uc);
    mesh.triangles.insert(mesh.triangles.end(), {ia, ib, ic});
}

void Facet(Mesh& mesh, Vector3 a, Vector3 b, Vector3 c, Color color) {
    Vector3 n = FaceNormal(a, b, c);
    Vector3 unit = n.Normalized();
    // The face's own normal serves as `outward`, so the corners are never swapped.
    Triangle(mesh, a, b, c, unit, unit, unit, color, n);
}

void Quad(Mesh& mesh, Vector3 a, Vector3 b, Vector3 c, Vector3 d, Color color, Vector3 outward,
          Vector2 uvMin, Vector2 uvMax) {
    Vector3 n = FaceNormal(a, b, c);
    // The first three corners may lie on one line or coincide, as when a quad narrows to a
    // triangle; the other half then supplies the normal.
    if (Vector3::Dot(n, n) < kTinyArea) n = FaceNormal(a, c, d);
    if (Vector3::Dot(outward, outward) == 0) outward = n;
    if (Vector3::Dot(n, outward) < 0) n = -n;
    n = n.Normalized();
    Vector2 ub{uvMax.x, uvMin.y}, ud{uvMin.x, uvMax.y};
    // Both halves share the diagonal from a to c. If one has collapsed, Triangle drops it and the
    // other still appears.
    Triangle(mesh, a, b, c, n, n, n, color, outward, uvMin, ub, uvMax);
    Triangle(mesh, a, c, d, n, n, n, color, outward, uvMin, uvMax, ud);
}

void Box(Mesh& mesh, Vector3 centre, Vector3 size, Color color, Quaternion rotation,
         unsigned faces) {
    Vector3 h = size * 0.5f;
    const Vector3 normals[6] = {{1, 0, 0},  {-1, 0, 0}, {0, 1, 0},
                                {0, -1, 0}, {0, 0, 1},  {0, 0, -1}};
    for (int face = 0; face < 6; ++face) {
        // Bit i of the mask selects normals[i], so this table must keep the order of BoxFaces:
        // kPosY is 4, bit 2, and entry 2 is +Y.
        if (!(faces & (1u << face))) continue;
        const Vector3& n = normals[face];
        // Two axes across the face with u x v = n.
        Vector3 u = std::fabs(n.y) > 0.5f ? Vector3{1, 0, 0} : Vector3{0, 1, 0};
        Vector3 v = Vector3::Cross(n, u);
        Vector3 c[4];
        int k = 0;
        // The corners go round the face in order. Each sum has components of 1 or -1, which the
        // half size scales: on the +X face of a 2 by 4 by 6 box, the first corner is (1, -1, -1)
        // times (1, 2, 3), or (1, -2, -3).
        for (auto [a, b] : {std::pair{-1.f, -1.f}, {1.f, -1.f}, {1.f, 1.f}, {-1.f, 1.f}})
            c[k++] = centre + rotation * Vector3::Scale(n + u * a + v * b, h);
        Quad(mesh, c[0], c[1], c[2], c[3], color, rotation * n);
    }
}

std::shared_ptr<Mesh> BoxMesh(Vector3 size, Color color) {
    auto mesh = NewMesh("Box");
    Box(*mesh, {}, size, color);
    Finish(*mesh);
    return mesh;
}

MeshRenderer& AddRenderer(GameObject& go, std::shared_ptr<Mesh> mesh,
                          std::shared_ptr<Material> material) {
    auto& renderer = go.AddComponent<MeshRenderer>();
    renderer.mesh = std::move(mesh);
    renderer.SetMaterial(std::move(material));
    return renderer;
}

} // namespace engine::meshkit

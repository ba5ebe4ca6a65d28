// The test car's wheel mesh, wound outwards.
#include "platform/vehicle/KitMeshes.h"

#include <cmath>

namespace vehicle {

using engine::Vector3;

// Builds the wheel from a tread and two side discs, all appended to one mesh. The ring helper adds
// a circle of vertices and returns the index of its first, from which the triangle loops count.
std::shared_ptr<engine::Mesh> WheelMesh(float radius, float width, int segments) {
    auto mesh = std::make_shared<engine::Mesh>("Wheel");
    float half = width * 0.5f;
    auto ring = [&](float x, Vector3 normalBase, bool sideNormals) {
        auto base = static_cast<uint32_t>(mesh->vertices.size());
        // One vertex more than segments: the last sits on the first but carries u = 1 instead of
        // 0, so the texture does not run backwards across the seam. 16 segments give 17 vertices.
        for (int i = 0; i <= segments; ++i) {
            float a = 2 * engine::kPi * i / segments;
            Vector3 radial{0, std::cos(a), std::sin(a)};
            mesh->vertices.push_back(Vector3{x, 0, 0} + radial * radius);
            mesh->normals.push_back(sideNormals ? normalBase : radial);
            mesh->uvs.push_back({float(i) / segments, x > 0 ? 1.f : 0.f});
        }
        return base;
    };
    // Tread.
    uint32_t left = ring(-half, {}, false), right = ring(half, {}, false);
    for (int i = 0; i < segments; ++i) {
        uint32_t a = left + i, b = left + i + 1, c = right + i, d = right + i + 1;
        for (uint32_t k : {a, b, c, b, d, c})
            mesh->triangles.push_back(k);
    }
    // Side discs.
    for (float side : {-1.f, 1.f}) {
        auto centre = static_cast<uint32_t>(mesh->vertices.size());
        mesh->vertices.push_back({side * half, 0, 0});
        mesh->normals.push_back({side, 0, 0});
        mesh->uvs.push_back({0.5f, 0.5f});
        // The discs need rims of their own, since the tread's vertices there have radial normals
        // and sharing them would round off the edge.
        uint32_t rim = ring(side * half, {side, 0, 0}, true);
        for (int i = 0; i < segments; ++i) {
            uint32_t a = rim + i, b = rim + i + 1;
            // The rim runs from +Y to +Z, which winds outwards only on the +X side, so the other
            // disc swaps two corners.
            if (side > 0)
                for (uint32_t k : {centre, a, b})
                    mesh->triangles.push_back(k);
            else
                for (uint32_t k : {centre, b, a})
                    mesh->triangles.push_back(k);
        }
    }
    mesh->RecalculateBounds();
    return mesh;
}

} // namespace vehicle

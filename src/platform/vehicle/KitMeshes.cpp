// Box and wheel meshes, wound outwards.
#include "platform/vehicle/KitMeshes.h"

#include <cmath>
#include <utility>

namespace vehicle {

using engine::Vector3;

std::shared_ptr<engine::Mesh> BoxMesh(Vector3 size) {
    auto mesh = std::make_shared<engine::Mesh>("Box");
    Vector3 h = size * 0.5f;
    const Vector3 normals[6] = {{1, 0, 0},  {-1, 0, 0}, {0, 1, 0},
                                {0, -1, 0}, {0, 0, 1},  {0, 0, -1}};
    for (const Vector3& n : normals) {
        // Two axes across the face with u x v = n.
        Vector3 u = std::fabs(n.y) > 0.5f ? Vector3{1, 0, 0} : Vector3{0, 1, 0};
        Vector3 v = Vector3::Cross(n, u);
        auto base = static_cast<uint32_t>(mesh->vertices.size());
        for (auto [a, b] : {std::pair{-1.f, -1.f}, {1.f, -1.f}, {1.f, 1.f}, {-1.f, 1.f}}) {
            Vector3 p = n + u * a + v * b;
            mesh->vertices.push_back(Vector3::Scale(p, h));
            mesh->normals.push_back(n);
            mesh->uvs.push_back({(a + 1) / 2, (b + 1) / 2});
        }
        for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u})
            mesh->triangles.push_back(base + i);
    }
    mesh->RecalculateBounds();
    return mesh;
}

std::shared_ptr<engine::Mesh> WheelMesh(float radius, float width, int segments) {
    auto mesh = std::make_shared<engine::Mesh>("Wheel");
    float half = width * 0.5f;
    auto ring = [&](float x, Vector3 normalBase, bool sideNormals) {
        auto base = static_cast<uint32_t>(mesh->vertices.size());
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
        uint32_t rim = ring(side * half, {side, 0, 0}, true);
        for (int i = 0; i < segments; ++i) {
            uint32_t a = rim + i, b = rim + i + 1;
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

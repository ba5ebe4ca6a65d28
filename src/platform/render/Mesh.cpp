// Mesh normals, bounds and merging.
#include "platform/render/Mesh.h"

#include <limits>

namespace engine {

// Derives normals and bounds from the vertex and index arrays, and merges one mesh into another.
// Rebuilding normals and appending both raise the version; rebuilding bounds alone does not, so a
// caller that moved vertices must also call MarkChanged.
KES_REFLECT(Mesh) {
    t.Field("name", &Mesh::name);
    t.Property<int>("triangleCount", [](Mesh& m) { return static_cast<int>(m.triangleCount()); });
}

void Mesh::RecalculateNormals() {
    normals.assign(vertices.size(), Vector3{});
    // Three indices make a triangle, and one or two left over at the end are ignored. Indices are
    // used unchecked, so each must be below the vertex count.
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        uint32_t a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
        // The cross product is left unnormalised so that larger triangles weigh more in a shared
        // vertex: legs of 2 and 3 at a right angle add length 6, legs of 1 and 1 add length 1.
        Vector3 n = Vector3::Cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        normals[a] += n, normals[b] += n, normals[c] += n;
    }
    for (auto& n : normals)
        n = n.Normalized();
    MarkChanged();
}

void Mesh::RecalculateBounds() {
    constexpr float inf = std::numeric_limits<float>::infinity();
    // Starts inside out so that the first vertex replaces both corners.
    bounds_ = {{inf, inf, inf}, {-inf, -inf, -inf}};
    for (const auto& v : vertices) {
        bounds_.min = {std::min(bounds_.min.x, v.x), std::min(bounds_.min.y, v.y),
                       std::min(bounds_.min.z, v.z)};
        bounds_.max = {std::max(bounds_.max.x, v.x), std::max(bounds_.max.y, v.y),
                       std::max(bounds_.max.z, v.z)};
    }
    // Without vertices the infinities would remain, so the box is reset.
    if (vertices.empty()) bounds_ = {};
}

void Mesh::Append(const Mesh& other, Vector3 offset, Quaternion rotation, Vector3 scale) {
    // Taken before any vertex is added, because the other mesh counts its indices from 0: with 4
    // vertices already here, its index 2 becomes 6.
    uint32_t base = static_cast<uint32_t>(vertices.size());
    bool withColors = !colors.empty() || !other.colors.empty();
    // Colours must line up with vertices by index, so earlier uncoloured vertices are filled with
    // white before coloured ones follow.
    if (withColors && colors.size() < vertices.size())
        colors.resize(vertices.size(), Color::White());
    for (size_t i = 0; i < other.vertices.size(); ++i) {
        vertices.push_back(offset + rotation * Vector3::Scale(scale, other.vertices[i]));
        normals.push_back(i < other.normals.size() ? (rotation * other.normals[i]).Normalized()
                                                   : Vector3::Up());
        uvs.push_back(i < other.uvs.size() ? other.uvs[i] : Vector2{});
        if (withColors)
            colors.push_back(i < other.colors.size() ? other.colors[i] : Color::White());
    }
    for (uint32_t index : other.triangles)
        triangles.push_back(base + index);
    RecalculateBounds();
    MarkChanged();
}

} // namespace engine

// Grid bucketing of triangles.
#include "platform/desktop/MeshChunker.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace desktop {

using engine::Bounds;
using engine::Vector3;

namespace {
void Grow(Bounds& b, Vector3 v) {
    b.min = {std::min(b.min.x, v.x), std::min(b.min.y, v.y), std::min(b.min.z, v.z)};
    b.max = {std::max(b.max.x, v.x), std::max(b.max.y, v.y), std::max(b.max.z, v.z)};
}
Bounds Empty() {
    constexpr float inf = std::numeric_limits<float>::infinity();
    return {{inf, inf, inf}, {-inf, -inf, -inf}};
}
} // namespace

Bounds BoundsOf(const engine::Mesh& mesh, const uint32_t* indices, size_t count) {
    Bounds b = Empty();
    if (indices) {
        for (size_t i = 0; i < count; ++i)
            if (indices[i] < mesh.vertices.size()) Grow(b, mesh.vertices[indices[i]]);
    } else {
        for (const Vector3& v : mesh.vertices)
            Grow(b, v);
    }
    if (b.min.x > b.max.x) return {};
    return b;
}

ChunkedIndices ChunkTriangles(const engine::Mesh& mesh, size_t trianglesPerChunk) {
    ChunkedIndices out;
    const auto& tris = mesh.triangles;
    size_t triangleCount = tris.size() / 3;
    size_t cellsPerAxis = static_cast<size_t>(std::ceil(
        std::sqrt(static_cast<double>(triangleCount) / std::max<size_t>(1, trianglesPerChunk))));
    Bounds all = BoundsOf(mesh);
    if (cellsPerAxis <= 1) {
        out.indices.assign(tris.begin(), tris.begin() + triangleCount * 3);
        out.chunks.push_back({0, static_cast<uint32_t>(out.indices.size()), all});
        return out;
    }
    Vector3 size = all.size();
    auto cellOf = [&](float v, float lo, float extent) {
        if (extent <= 0) return size_t{0};
        auto c = static_cast<long>((v - lo) / extent * static_cast<float>(cellsPerAxis));
        return static_cast<size_t>(std::clamp<long>(c, 0, static_cast<long>(cellsPerAxis) - 1));
    };
    std::vector<std::vector<uint32_t>> buckets(cellsPerAxis * cellsPerAxis);
    for (size_t t = 0; t < triangleCount; ++t) {
        uint32_t a = tris[t * 3], b = tris[t * 3 + 1], c = tris[t * 3 + 2];
        if (a >= mesh.vertices.size() || b >= mesh.vertices.size() || c >= mesh.vertices.size())
            continue;
        Vector3 centroid = (mesh.vertices[a] + mesh.vertices[b] + mesh.vertices[c]) / 3.f;
        size_t cx = cellOf(centroid.x, all.min.x, size.x);
        size_t cz = cellOf(centroid.z, all.min.z, size.z);
        auto& bucket = buckets[cz * cellsPerAxis + cx];
        bucket.insert(bucket.end(), {a, b, c});
    }
    out.indices.reserve(triangleCount * 3);
    for (const auto& bucket : buckets) {
        if (bucket.empty()) continue;
        MeshChunk chunk;
        chunk.firstIndex = static_cast<uint32_t>(out.indices.size());
        chunk.indexCount = static_cast<uint32_t>(bucket.size());
        chunk.bounds = BoundsOf(mesh, bucket.data(), bucket.size());
        out.indices.insert(out.indices.end(), bucket.begin(), bucket.end());
        out.chunks.push_back(chunk);
    }
    return out;
}

} // namespace desktop

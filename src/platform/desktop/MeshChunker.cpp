// Grid bucketing of triangles and clustering for the coarser levels.
#include "platform/desktop/MeshChunker.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>

namespace desktop {

using engine::Bounds;
using engine::Vector3;

namespace {
// Regroups a mesh's triangle list by ground-plane cell and gives each group its bounds, coarser
// index lists and their errors. ChunkTriangles drives the work: it sizes the grid from BoundsOf,
// buckets triangles by centroid, marks vertices shared between buckets, then appends each bucket
// and its ClusterVertices results to one index list. The shared marks must be complete before the
// first clustering, because they tell it which vertices to leave alone. The mesh's vertices are
// never changed or added to; the levels differ in their indices alone.
void Grow(Bounds& b, Vector3 v) {
    b.min = {std::min(b.min.x, v.x), std::min(b.min.y, v.y), std::min(b.min.z, v.z)};
    b.max = {std::max(b.max.x, v.x), std::max(b.max.y, v.y), std::max(b.max.z, v.z)};
}
// Inside-out bounds, so the first Grow replaces both corners. If nothing is added they stay inside
// out, which BoundsOf uses as its test for no vertices.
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
    // Still inside out means no vertex was added. Default bounds are returned then, because
    // infinities would spoil size calculations such as the grid's.
    if (b.min.x > b.max.x) return {};
    return b;
}

Clustered ClusterVertices(const engine::Mesh& mesh, const std::vector<uint32_t>& triangles,
                          float cellSize, const std::vector<bool>& keep) {
    struct Cell {
        uint32_t vertex;
        float distance;
    };
    auto cellKey = [&](Vector3 p) {
        // Floor keeps the cells on either side of zero apart: -0.5 falls in cell -1 and 0.5 in
        // cell 0. The mask leaves 21 bits per axis, so three fit in one 63-bit key, and a negative
        // cell wraps instead of spilling its sign into its neighbours.
        auto q = [&](float v) { return static_cast<int64_t>(std::floor(v / cellSize)) & 0x1FFFFF; };
        return (q(p.x) << 42) | (q(p.y) << 21) | q(p.z);
    };
    auto offCentre = [&](Vector3 p) {
        // Signed offset from the middle of the cell: with cells of 2, the value 2.5 lies in cell
        // 1, whose centre is 3, giving -0.5.
        auto d = [&](float v) { return v - (std::floor(v / cellSize) + 0.5f) * cellSize; };
        return d(p.x) * d(p.x) + d(p.y) * d(p.y) + d(p.z) * d(p.z);
    };
    std::unordered_map<int64_t, Cell> cells;
    for (uint32_t v : triangles) {
        // Kept vertices do not compete for a cell, so the others in that cell merge to one of
        // their own and not to the seam.
        if (keep[v]) continue;
        Vector3 p = mesh.vertices[v];
        float d = offCentre(p);
        auto [it, added] = cells.try_emplace(cellKey(p), Cell{v, d});
        if (!added && d < it->second.distance) it->second = {v, d};
    }
    auto merged = [&](uint32_t v) {
        // The lookup cannot miss: the loop above entered a cell for each vertex of this list that
        // is not kept.
        return keep[v] ? v : cells.at(cellKey(mesh.vertices[v])).vertex;
    };
    Clustered out;
    out.triangles.reserve(triangles.size() / 2);
    for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
        uint32_t a = merged(triangles[t]), b = merged(triangles[t + 1]),
                 c = merged(triangles[t + 2]);
        // Two corners merged to one vertex leave no area. Corners 4, 7, 9 with 7 merged into 4
        // become 4, 4, 9 and are dropped.
        if (a != b && b != c && a != c) out.triangles.insert(out.triangles.end(), {a, b, c});
    }
    for (uint32_t v : triangles) {
        Vector3 move = mesh.vertices[merged(v)] - mesh.vertices[v];
        // On flat ground a move of (3, 0, 0) against the normal (0, 1, 0) counts as 0. Without a
        // normal the direction is unknown, so the whole length counts.
        float across = v < mesh.normals.size() ? std::fabs(Vector3::Dot(move, mesh.normals[v]))
                                               : move.Length();
        out.error = std::max(out.error, across);
    }
    return out;
}

ChunkedIndices ChunkTriangles(const engine::Mesh& mesh, size_t trianglesPerChunk,
                              float minChunkSide) {
    ChunkedIndices out;
    const auto& tris = mesh.triangles;
    const size_t vertexCount = mesh.vertices.size();
    size_t triangleCount = tris.size() / 3;
    // 10,000 triangles at 512 per chunk need about 19.5 cells, a square root of 4.4, so 5 cells
    // per axis.
    size_t cellsPerAxis = static_cast<size_t>(std::ceil(
        std::sqrt(static_cast<double>(triangleCount) / std::max<size_t>(1, trianglesPerChunk))));
    Bounds all = BoundsOf(mesh);
    Vector3 size = all.size();
    float ground = std::max(size.x, size.z);
    // A ground side of 60 with a minimum of 16 allows 3 cells, whatever the triangle count. A side
    // below the minimum gives 0, which the next step raises to 1.
    if (minChunkSide > 0)
        cellsPerAxis = std::min(cellsPerAxis, static_cast<size_t>(ground / minChunkSide));
    cellsPerAxis = std::max<size_t>(1, cellsPerAxis);
    auto cellOf = [&](float v, float lo, float extent) {
        if (extent <= 0) return size_t{0};
        auto c = static_cast<long>((v - lo) / extent * static_cast<float>(cellsPerAxis));
        // A centroid on the far edge computes to cellsPerAxis, one past the end, and is pulled
        // back into the last cell.
        return static_cast<size_t>(std::clamp<long>(c, 0, static_cast<long>(cellsPerAxis) - 1));
    };
    std::vector<std::vector<uint32_t>> buckets(cellsPerAxis * cellsPerAxis);
    for (size_t t = 0; t < triangleCount; ++t) {
        uint32_t a = tris[t * 3], b = tris[t * 3 + 1], c = tris[t * 3 + 2];
        // Triangles with an index out of range are dropped here; the seam and clustering steps
        // below then index by vertex without checking.
        if (a >= vertexCount || b >= vertexCount || c >= vertexCount) continue;
        Vector3 centroid = (mesh.vertices[a] + mesh.vertices[b] + mesh.vertices[c]) / 3.f;
        size_t cx = cellOf(centroid.x, all.min.x, size.x);
        size_t cz = cellOf(centroid.z, all.min.z, size.z);
        auto& bucket = buckets[cz * cellsPerAxis + cx];
        bucket.insert(bucket.end(), {a, b, c});
    }
    // Removing empty buckets keeps the mean edge below from dividing by zero, and makes the later
    // size checks count real chunks.
    std::erase_if(buckets, [](const auto& b) { return b.empty(); });

    // Vertices used by more than one chunk are the seams that every level keeps.
    std::vector<bool> seam(vertexCount, false);
    if (buckets.size() > 1) {
        constexpr uint32_t kUnused = ~0u;
        std::vector<uint32_t> owner(vertexCount, kUnused);
        for (uint32_t chunk = 0; chunk < buckets.size(); ++chunk)
            for (uint32_t v : buckets[chunk]) {
                // The first bucket to use a vertex claims it, and a different bucket using it
                // makes it a seam. Repeats within one bucket change nothing.
                if (owner[v] == kUnused)
                    owner[v] = chunk;
                else if (owner[v] != chunk)
                    seam[v] = true;
            }
    }

    out.indices.reserve(triangleCount * 4);
    auto append = [&](const std::vector<uint32_t>& indices) {
        IndexRange r{static_cast<uint32_t>(out.indices.size()),
                     static_cast<uint32_t>(indices.size())};
        out.indices.insert(out.indices.end(), indices.begin(), indices.end());
        return r;
    };
    for (const auto& bucket : buckets) {
        MeshChunk chunk;
        chunk.bounds = BoundsOf(mesh, bucket.data(), bucket.size());
        chunk.levels[0] = append(bucket);
        if (buckets.size() > 1) {
            // The mesh's own spacing: the mean edge of its triangles here. A terrain gets cells a
            // few grid squares wide; scattered props only lose detail smaller than themselves.
            double edges = 0;
            for (size_t i = 0; i + 2 < bucket.size(); i += 3) {
                Vector3 a = mesh.vertices[bucket[i]], b = mesh.vertices[bucket[i + 1]],
                        c = mesh.vertices[bucket[i + 2]];
                edges +=
                    (Vector3::Distance(a, b) + Vector3::Distance(b, c) + Vector3::Distance(c, a)) /
                    3;
            }
            float spacing = static_cast<float>(edges / static_cast<double>(bucket.size() / 3));
            for (int level = 1; level < MeshChunk::kLevels; ++level) {
                float cellSize = spacing * static_cast<float>(2 << level) * 0.5f; // 2x, 4x
                Clustered coarse = ClusterVertices(mesh, bucket, cellSize, seam);
                // A level that vanishes or saves nothing ends the list, so levelCount covers
                // filled ranges alone. Each level is clustered from the full bucket, not from the
                // level before.
                if (coarse.triangles.empty() ||
                    coarse.triangles.size() >= chunk.levels[level - 1].count)
                    break;
                chunk.levels[level] = append(coarse.triangles);
                // Errors never fall from one level to the next: 0.5 followed by a measured 0.3 is
                // stored as 0.5.
                chunk.error[level] = std::max(coarse.error, chunk.error[level - 1]);
                chunk.levelCount = level + 1;
            }
        }
        out.chunks.push_back(chunk);
    }
    return out;
}

} // namespace desktop

// Splits a large mesh (terrain, track) into spatial chunks so the renderer can cull its parts
// and drop distant detail: triangles are bucketed by centroid on a grid over the ground plane,
// each bucket contiguous in the index order with its own bounds, and each chunk also gets
// coarser versions by vertex clustering. Clustering keeps the vertices a chunk shares with its
// neighbours, so chunks at different detail still meet without cracks. Small meshes stay one
// chunk with one level.
#pragma once

#include "platform/render/Mesh.h"

#include <array>
#include <cstdint>
#include <vector>

namespace desktop {

struct IndexRange {
    uint32_t first = 0, count = 0;
};

struct MeshChunk {
    static constexpr int kLevels = 3; // full detail, then cells of 2 and 4 mean edges
    std::array<IndexRange, kLevels> levels;
    // How far, in mesh units, a level's surface strays from the full one: the largest move
    // of a merged vertex across its surface (moves along a flat surface do not count).
    std::array<float, kLevels> error{};
    int levelCount = 1;
    engine::Bounds bounds;
};

struct ChunkedIndices {
    std::vector<uint32_t> indices; // every level of every chunk, one range each
    std::vector<MeshChunk> chunks;
};

// Bounds of the vertices that `indices` use (or of all vertices when `indices` is null).
engine::Bounds BoundsOf(const engine::Mesh& mesh, const uint32_t* indices = nullptr,
                        size_t count = 0);

// Chunks hold about `trianglesPerChunk` triangles but are never narrower than `minChunkSide`
// (mesh units): a detailed car stays one piece, a terrain splits.
ChunkedIndices ChunkTriangles(const engine::Mesh& mesh, size_t trianglesPerChunk = 512,
                              float minChunkSide = 16.f);

struct Clustered {
    std::vector<uint32_t> triangles;
    float error = 0; // as MeshChunk::error
};

// Triangles of `triangles` with vertices merged into cells of `cellSize`, each cell keeping the
// vertex nearest its centre; vertices marked in `keep` are never merged. Triangles that
// collapse are dropped.
Clustered ClusterVertices(const engine::Mesh& mesh, const std::vector<uint32_t>& triangles,
                          float cellSize, const std::vector<bool>& keep);

} // namespace desktop

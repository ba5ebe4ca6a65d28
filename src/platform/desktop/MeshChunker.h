// Splits a large mesh (terrain, track) into spatial chunks so the renderer can cull its parts:
// triangles are bucketed by centroid on a grid over the ground plane, each bucket contiguous in
// the index order and with its own bounds. Small meshes stay one chunk.
#pragma once

#include "platform/render/Mesh.h"

#include <cstdint>
#include <vector>

namespace desktop {

struct MeshChunk {
    uint32_t firstIndex = 0, indexCount = 0;
    engine::Bounds bounds;
};

struct ChunkedIndices {
    std::vector<uint32_t> indices; // the mesh's triangles reordered chunk by chunk
    std::vector<MeshChunk> chunks;
};

// Bounds of the vertices that `indices` use (or of all vertices when `indices` is empty).
engine::Bounds BoundsOf(const engine::Mesh& mesh, const uint32_t* indices = nullptr,
                        size_t count = 0);

ChunkedIndices ChunkTriangles(const engine::Mesh& mesh, size_t trianglesPerChunk = 2048);

} // namespace desktop

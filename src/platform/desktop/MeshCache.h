// Meshes on the GPU: uploaded when first drawn and again when their version changes, freed
// when the mesh dies. Large meshes also get a chunked index order for culling their parts.
#pragma once

#include "platform/desktop/GlHandle.h"
#include "platform/desktop/GpuCache.h"
#include "platform/desktop/MeshChunker.h"

#include <vector>

namespace desktop {

struct GpuMesh {
    GlVertexArray vao;
    GlBuffer vertices, indices;
    uint32_t indexCount = 0;       // triangles in the mesh's own order: [0, indexCount)
    std::vector<MeshChunk> chunks; // culling parts, offsets into the same index buffer
    engine::Bounds bounds;

    static constexpr int kVertexBytes = 36; // position first, 3 floats

    void Bind() const;
    void DrawRange(uint32_t firstIndex, uint32_t count) const;
    void Draw(IndexRange range) const { DrawRange(range.first, range.count); }
};

class MeshCache {
public:
    // Null for a mesh without triangles.
    const GpuMesh* Get(const engine::Mesh& mesh);
    void Sweep() { cache_.Sweep(); }
    size_t size() const { return cache_.size(); }

    static constexpr size_t kTrianglesPerChunk = 512;
    static constexpr float kMinChunkMetres = 16.f;

private:
    GpuCache<GpuMesh> cache_;
};

} // namespace desktop

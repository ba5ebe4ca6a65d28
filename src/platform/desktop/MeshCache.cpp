// Interleaved vertex upload: position, normal, uv, colour (bytes). Missing normals point up,
// missing colours are white; triangles naming vertices that do not exist are dropped.
#include "platform/desktop/MeshCache.h"

#include "platform/desktop/ShaderProgram.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace desktop {

namespace {

// Copies engine meshes into OpenGL buffers and draws ranges of their indices. MeshCache::Get finds
// the mesh's cache entry and runs Upload when the stored version differs from the mesh's. Upload
// interleaves the vertex arrays, filters the triangles and lays out the index ranges of the
// chunks. A GL context must be current throughout, and Bind has to come before DrawRange, which
// draws from whichever vertex array is bound.
struct Vertex {
    float position[3];
    float normal[3];
    float uv[2];
    uint8_t color[4];
};

// Clamping comes first, so colours outside 0 to 1 saturate instead of wrapping round: 1.2 gives
// 255, and 0.5 gives 128.
uint8_t Byte(float v) {
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f));
}

// Stops the build if a changed field or padding makes the vertex size differ from the one GpuMesh
// states.
static_assert(sizeof(Vertex) == GpuMesh::kVertexBytes && offsetof(Vertex, position) == 0);

void Upload(const engine::Mesh& mesh, GpuMesh& gpu) {
    std::vector<Vertex> vertices(mesh.vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        Vertex& v = vertices[i];
        engine::Vector3 p = mesh.vertices[i];
        engine::Vector3 n = i < mesh.normals.size() ? mesh.normals[i] : engine::Vector3::Up();
        engine::Vector2 uv = i < mesh.uvs.size() ? mesh.uvs[i] : engine::Vector2{};
        engine::Color c = i < mesh.colors.size() ? mesh.colors[i] : engine::Color::White();
        v = {{p.x, p.y, p.z},
             {n.x, n.y, n.z},
             {uv.x, uv.y},
             {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}};
    }
    std::vector<uint32_t> indices;
    indices.reserve(mesh.triangles.size());
    // An incomplete triangle at the end is left out: 7 indices give two triangles.
    for (size_t t = 0; t + 2 < mesh.triangles.size(); t += 3) {
        uint32_t a = mesh.triangles[t], b = mesh.triangles[t + 1], c = mesh.triangles[t + 2];
        if (a < vertices.size() && b < vertices.size() && c < vertices.size())
            indices.insert(indices.end(), {a, b, c});
    }
    // Taken before the chunks' indices are appended, so it counts the whole-mesh list alone.
    gpu.indexCount = static_cast<uint32_t>(indices.size());
    gpu.bounds = BoundsOf(mesh);
    gpu.chunks.clear();
    ChunkedIndices chunked =
        ChunkTriangles(mesh, MeshCache::kTrianglesPerChunk, MeshCache::kMinChunkMetres);
    // The chunks' indices go behind the whole-mesh list in the same buffer, so their ranges shift
    // by its length: with 300 indices in front, a range starting at 12 starts at 312. With one
    // chunk or none, a single chunk covers the whole list instead.
    if (chunked.chunks.size() > 1) {
        for (MeshChunk chunk : chunked.chunks) {
            for (IndexRange& level : chunk.levels)
                level.first += gpu.indexCount;
            gpu.chunks.push_back(chunk);
        }
        indices.insert(indices.end(), chunked.indices.begin(), chunked.indices.end());
    } else {
        MeshChunk whole;
        whole.levels[0] = {0, gpu.indexCount};
        whole.bounds = gpu.bounds;
        gpu.chunks.push_back(whole);
    }

    // The GL objects are made once; a later version of the mesh refills the same buffers.
    if (!gpu.vao) {
        gpu.vao = NewVertexArray();
        gpu.vertices = NewBuffer();
        gpu.indices = NewBuffer();
    }
    // Bound first because the vertex array records the index buffer and the attribute layout set
    // below.
    glBindVertexArray(gpu.vao.get());
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertices.get());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)),
                 vertices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indices.get());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * 4),
                 indices.data(), GL_STATIC_DRAW);
    VertexAttribute(kPosition, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), offsetof(Vertex, position));
    VertexAttribute(kNormal, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), offsetof(Vertex, normal));
    VertexAttribute(kTexCoord, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), offsetof(Vertex, uv));
    // GL_TRUE makes the shader see the bytes as 0 to 1, with 255 read as 1.
    VertexAttribute(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), offsetof(Vertex, color));
    // Unbound so that a later index buffer binding does not replace the one recorded here.
    glBindVertexArray(0);
}

} // namespace

void GpuMesh::Bind() const {
    glBindVertexArray(vao.get());
}

// OpenGL takes the start as a byte offset into the index buffer: index 312 is byte 1248.
void GpuMesh::DrawRange(uint32_t firstIndex, uint32_t count) const {
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(static_cast<uintptr_t>(firstIndex) * 4));
}

// Returns null for a mesh with no valid triangles, though its entry stays and is not uploaded
// again until the version changes. The pointer leads into the cache, so it must not be kept past
// the removal of that entry.
const GpuMesh* MeshCache::Get(const engine::Mesh& mesh) {
    auto& entry = cache_.For(mesh);
    if (entry.version != mesh.version()) {
        Upload(mesh, entry.gpu);
        entry.version = mesh.version();
    }
    return entry.gpu.indexCount > 0 ? &entry.gpu : nullptr;
}

} // namespace desktop

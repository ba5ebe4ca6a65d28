// Draws the world as the current camera sees it: frustum-culled meshes (large ones by chunk,
// distant chunks coarser where it does not show) lit by the sun with its shadow, the sky, the 3D
// texts, then transparent surfaces (glass, see-through colours) back to front. Material looks come
// from the shader name: "Unlit", "Sky" (unlit, no fog), "Glass" (tint "_DiffuseColor", reflection
// "_BaseColor" with alpha as strength), anything else lit ("_BaseColor", "_MainTex",
// "_ReflectionColor" as sky-reflection strength). A renderer with several materials gives each
// an equal consecutive share of the mesh's triangles.
#pragma once

#include "platform/desktop/FontAtlas.h"
#include "platform/desktop/Frustum.h"
#include "platform/desktop/MeshCache.h"
#include "platform/desktop/QuadRenderer.h"
#include "platform/desktop/RenderStats.h"
#include "platform/desktop/SceneGather.h"
#include "platform/desktop/SceneShaders.h"
#include "platform/desktop/ShadowPass.h"
#include "platform/desktop/SkyPass.h"
#include "platform/desktop/TextureCache.h"
#include "platform/desktop/Viewport.h"

#include <algorithm>
#include <memory>
#include <string>

namespace desktop {

// How much of a surface's own colour the fog has taken at a distance, 0 to 1.
struct FogRange {
    float start = 1e9f, end = 1e9f;
    float At(float distance) const {
        return std::clamp((distance - start) / std::max(end - start, 1e-3f), 0.f, 1.f);
    }
};

class SceneRenderer {
public:
    SceneRenderer(MeshCache& meshes, TextureCache& textures, QuadRenderer& quads)
        : meshes_(meshes), textures_(textures), quads_(quads) {}
    bool Init(std::string& error);

    // Draws into `framebuffer` at `viewport`; `shadows` allows the sun's shadow map.
    void Render(const SceneView& view, GLuint framebuffer, const Viewport& viewport, bool shadows,
                FontAtlas* atlas);
    const RenderStats& stats() const { return stats_; }
    // Why a shader variant failed to build, if one did.
    const std::string& shaderError() const { return shaders_.error(); }

    static constexpr int kShadowMapSize = 1024;
    static constexpr float kShadowRadius = 30.f; // metres around the area ahead of the camera
    // The most triangles the parts of big meshes may draw in a frame: past it the parts whose
    // detail shows least draw coarser. What a frame costs the rasteriser stays bounded however
    // much ground a view takes in.
    static constexpr size_t kChunkTriangleBudget = 16000;
    // Submitted triangles after which the rasteriser is handed what it has, so that it draws
    // while the rest of the frame is still being submitted.
    static constexpr uint32_t kTrianglesPerFlush = 4000;

private:
    struct Draw {
        ShaderKey shader;
        const engine::Material* material;
        const GpuMesh* mesh;
        const Matrix4* model;
        IndexRange range;
        float distance;
    };
    // A part of a big mesh and the detail level it draws at.
    struct ChunkDraw {
        const engine::Material* material;
        const GpuMesh* mesh;
        const Matrix4* model;
        const MeshChunk* chunk;
        WorldBox box;
        float distance, scale;
        int level;
    };
    struct Frame {
        const SceneView* view;
        Matrix4 viewProjection;
        uint64_t number;
    };
    void Collect(const SceneView& view, const Matrix4& viewProjection);
    // How many pixels, seen from here, a part's `level` strays from its full detail.
    float ScreenError(const ChunkDraw& chunk, int level) const;
    int DetailLevel(const ChunkDraw& chunk) const;
    void FitDetailBudget();
    void AddDraw(const engine::Material* material, const GpuMesh* mesh, const Matrix4* model,
                 IndexRange range, const WorldBox& box, float distance);
    ShaderProgram* Bind(ShaderKey key);
    void SetFrameUniforms(ShaderProgram& program);
    void Submit(const std::vector<Draw>& draws);
    void DrawTexts(const SceneView& view, const Matrix4& viewProjection, FontAtlas* atlas);

    MeshCache& meshes_;
    TextureCache& textures_;
    QuadRenderer& quads_;
    SceneShaders shaders_;
    ShadowPass shadow_;
    SkyPass sky_;
    std::vector<Draw> opaque_, transparent_;
    std::vector<ChunkDraw> chunks_;
    RenderStats stats_;
    Frame frame_{};
    bool shadowsThisFrame_ = false;
    float pixelsPerUnitAtOne_ = 1; // screen pixels a metre spans one metre from the camera
    FogRange fog_;
    uint32_t trianglesSinceFlush_ = 0;
    std::unique_ptr<engine::Material> defaultMaterial_;
};

} // namespace desktop

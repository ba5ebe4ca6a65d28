// Draws the world as the current camera sees it: frustum-culled meshes (large ones by chunk,
// distant chunks coarser where it does not show) lit by the sun with its shadow, the sky, the 3D
// texts, then transparent surfaces (glass, see-through colours) back to front. Material looks come
// from the shader name: "Unlit", "Sky" (unlit, no fog), "Glass" (tint "_DiffuseColor", reflection
// "_BaseColor" with alpha as strength), anything else lit ("_BaseColor", "_MainTex",
// "_ReflectionColor" as sky-reflection strength). A renderer with several materials gives each
// an equal consecutive share of the mesh's triangles.
#pragma once

#include "platform/desktop/DetailLevels.h"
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

#include <memory>
#include <string>

namespace desktop {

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
    // The most triangles the parts of big meshes may draw in a frame.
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
    // What draws a part of a big mesh; its level is chosen in `parts_` at the same index.
    struct PartDraw {
        const engine::Material* material;
        const GpuMesh* mesh;
        const Matrix4* model;
    };
    struct Frame {
        const SceneView* view;
        Matrix4 viewProjection;
        uint64_t number;
    };
    void Collect(const SceneView& view, const Matrix4& viewProjection);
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
    std::vector<PartDraw> partDraws_;
    std::vector<DetailPart> parts_;
    RenderStats stats_;
    Frame frame_{};
    bool shadowsThisFrame_ = false;
    DetailView detailView_;
    uint32_t trianglesSinceFlush_ = 0;
    std::unique_ptr<engine::Material> defaultMaterial_;
};

} // namespace desktop

// Draws the world as the current camera sees it: frustum-culled meshes (large ones by chunk)
// lit by the sun with its shadow, the sky, the 3D texts, then transparent surfaces (glass) back
// to front. Material looks come from the shader name: "Unlit", "Sky" (unlit, no fog), "Glass"
// (tint "_DiffuseColor", reflection "_BaseColor" with alpha as strength), anything else lit
// ("_BaseColor", "_MainTex", "_ReflectionColor" as sky-reflection strength).
#pragma once

#include "platform/desktop/FontAtlas.h"
#include "platform/desktop/MeshCache.h"
#include "platform/desktop/QuadRenderer.h"
#include "platform/desktop/SceneGather.h"
#include "platform/desktop/ShaderProgram.h"
#include "platform/desktop/ShadowPass.h"
#include "platform/desktop/SkyPass.h"
#include "platform/desktop/TextureCache.h"
#include "platform/desktop/Viewport.h"

#include <array>
#include <memory>
#include <string>

namespace desktop {

struct RenderStats {
    int meshesDrawn = 0;
    int drawCalls = 0;
    size_t triangles = 0;
    int shadowCasters = 0;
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

    static constexpr int kShadowMapSize = 2048;
    static constexpr float kShadowRadius = 45.f; // metres around the area ahead of the camera

private:
    enum Look { kLit, kLitShadowed, kUnlit, kUnlitNoFog, kGlass, kLookCount };
    struct Draw {
        Look look;
        const engine::Material* material;
        const GpuMesh* mesh;
        const Matrix4* model;
        uint32_t firstIndex, indexCount;
        float distance;
    };
    static Look LookOf(const engine::Material* material, bool shadows);
    void Collect(const SceneView& view, const Matrix4& viewProjection, bool shadows);
    void SetFrameUniforms(const SceneView& view, const Matrix4& viewProjection, bool shadows);
    void Submit(const Draw& draw, Look& bound, const engine::Material*& boundMaterial,
                const Matrix4*& boundModel);
    void DrawTexts(const SceneView& view, const Matrix4& viewProjection, FontAtlas* atlas);

    MeshCache& meshes_;
    TextureCache& textures_;
    QuadRenderer& quads_;
    std::array<ShaderProgram, kLookCount> programs_;
    ShadowPass shadow_;
    SkyPass sky_;
    std::vector<Draw> opaque_, transparent_;
    RenderStats stats_;
    std::unique_ptr<engine::Material> defaultMaterial_;
};

} // namespace desktop

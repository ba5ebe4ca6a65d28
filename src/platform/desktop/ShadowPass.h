// The sun's shadow: a depth map seen from the sun over a square around the area in front of
// the camera, its centre snapped to whole texels so shadow edges do not crawl. The casters are
// drawn into it by the processor (ShadowDepthMap) and uploaded into one of three textures in
// turn, so a texture is never rewritten while a frame still being rasterised reads it.
//
// Only surfaces that a caster's shadow can reach (its box swept along the sun) sample the map;
// the rest of the world is drawn without paying for it.
#pragma once

#include "platform/desktop/Frustum.h"
#include "platform/desktop/GlHandle.h"
#include "platform/desktop/MeshCache.h"
#include "platform/desktop/SceneGather.h"
#include "platform/desktop/ShadowDepthMap.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace desktop {

class ShadowPass {
public:
    void Init(int mapSize);

    // This frame's map: `radius` metres around `focus` seen along `sunForward`, with the
    // casters among `meshes` (their bounds from `meshCache`).
    void Draw(const std::vector<MeshItem>& meshes, MeshCache& meshCache, engine::Vector3 focus,
              engine::Vector3 sunForward, float radius);
    // Whether a caster's shadow may fall on a box.
    bool Receives(const WorldBox& box) const;
    GLuint texture() const { return maps_[current_].texture.get(); }
    // World position to map coordinates and depth, all 0..1.
    const Matrix4& shadowMatrix() const { return shadowMatrix_; }
    int castersDrawn() const { return castersDrawn_; }

    static constexpr float kShadowLength = 25.f; // metres a shadow may reach from its caster
    static constexpr int kTextures = 3;

private:
    struct Map {
        GlTexture texture;
        TexelRegion drawn; // what of it is not at the far plane
    };
    void Upload(Map& map);

    std::unique_ptr<ShadowDepthMap> depth_;
    std::array<Map, kTextures> maps_;
    int current_ = 0;
    Matrix4 shadowMatrix_;
    std::optional<Frustum> volume_;
    std::vector<WorldBox> reaches_; // casters' boxes swept along the sun
    int castersDrawn_ = 0;
};

// Whether a renderer casts into the shadow map. Glass, sky and unlit surfaces do not; nor does
// terrain: its self-shadowing on gentle hills is not worth the map space. Terrain still
// receives the shadows of everything else.
bool CastsShadow(const engine::MeshRenderer& renderer);

} // namespace desktop

// The sun's shadow: one depth map rendered from the sun over a square around the area in front
// of the camera. The square's centre snaps to whole texels so shadow edges do not crawl as the
// camera moves.
#pragma once

#include "platform/desktop/GlHandle.h"
#include "platform/desktop/MeshCache.h"
#include "platform/desktop/SceneGather.h"
#include "platform/desktop/ShaderProgram.h"

#include <string>

namespace desktop {

class ShadowPass {
public:
    bool Init(int mapSize, std::string& error);

    // Draws the shadow casters among `meshes`; afterwards the map and matrix are ready.
    void Render(const std::vector<MeshItem>& meshes, MeshCache& meshCache, engine::Vector3 focus,
                engine::Vector3 sunForward, float radius);

    // World position to shadow-map coordinates and depth, all 0..1.
    const Matrix4& shadowMatrix() const { return shadowMatrix_; }
    GLuint depthTexture() const { return depth_.get(); }
    int castersDrawn() const { return castersDrawn_; }

private:
    int size_ = 0;
    GlTexture depth_;
    GlFramebuffer framebuffer_;
    ShaderProgram program_;
    Matrix4 shadowMatrix_;
    int castersDrawn_ = 0;
};

// Shaders whose surfaces neither cast nor take the sun's shadow.
bool CastsShadow(const engine::MeshRenderer& renderer);

} // namespace desktop

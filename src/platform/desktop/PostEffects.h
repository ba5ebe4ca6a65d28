// The camera's colour grading: when it is on, the scene is drawn into an offscreen picture and
// a full-screen pass blends in the lookup-texture grade (16 slices of 16x16, blue picks the
// slice) by `blend`, and darkens the border when `vignette` is set.
#pragma once

#include "platform/desktop/GlHandle.h"
#include "platform/desktop/ShaderProgram.h"
#include "platform/desktop/TextureCache.h"
#include "platform/desktop/Viewport.h"
#include "platform/render/Camera.h"

#include <string>

namespace desktop {

class PostEffects {
public:
    bool Init(std::string& error);
    static bool Wanted(const engine::ColorGrading* grading);

    // The offscreen framebuffer to draw the scene into, sized `width`x`height`.
    GLuint SceneTarget(int width, int height);
    // The graded picture into the default framebuffer's `viewport`.
    void Finish(const engine::ColorGrading& grading, TextureCache& textures,
                const Viewport& viewport);

private:
    ShaderProgram program_;
    GlVertexArray empty_;
    GlFramebuffer framebuffer_;
    GlTexture color_;
    GlRenderbuffer depth_;
    int width_ = 0, height_ = 0;
};

} // namespace desktop

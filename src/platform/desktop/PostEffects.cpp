// Offscreen target and the grading pass.
#include "platform/desktop/PostEffects.h"

#include "platform/desktop/Shaders.h"

namespace desktop {

// Holds an offscreen colour and depth target and draws its colour picture to the default
// framebuffer through the grading shader. Init must succeed first; then, for a frame that is
// Wanted, SceneTarget supplies the framebuffer, the caller draws the scene into it, and Finish
// reads the colour texture back.
bool PostEffects::Init(std::string& error) {
    if (!program_.Build("", shaders::kFullscreenVertex, shaders::kPostFragment)) {
        error = "post shader: " + program_.error();
        return false;
    }
    program_.Use();
    program_.Set("uScene", 0);
    program_.Set("uLookup", 1);
    program_.Set("uInverseViewProjection",
                 Matrix4::Identity()); // the full-screen pass needs no view
    empty_ = NewVertexArray();
    return true;
}

bool PostEffects::Wanted(const engine::ColorGrading* g) {
    // A lookup with zero blend would change nothing, so it does not justify the extra pass; a
    // vignette alone does.
    return g && ((g->lookupTexture && g->blend > 0.f) || g->vignette);
}

GLuint PostEffects::SceneTarget(int width, int height) {
    if (!framebuffer_ || width != width_ || height != height_) {
        width_ = width;
        height_ = height;
        framebuffer_ = NewFramebuffer();
        color_ = NewTexture();
        depth_ = NewRenderbuffer();
        glBindTexture(GL_TEXTURE_2D, color_.get());
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     nullptr);
        // The default minifying filter expects mipmaps, and with a single level the texture would
        // be incomplete.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glBindRenderbuffer(GL_RENDERBUFFER, depth_.get());
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.get());
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_.get(),
                               0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER,
                                  depth_.get());
        // The target is left unbound, so the caller has to bind the returned framebuffer itself.
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    return framebuffer_.get();
}

void PostEffects::Finish(const engine::ColorGrading& g, TextureCache& textures,
                         const Viewport& vp) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(vp.x, vp.y, vp.width, vp.height);
    glDisable(GL_DEPTH_TEST);
    program_.Use();
    const engine::Texture2D* lookup = g.lookupTexture.get();
    program_.Set("uBlend", lookup ? engine::mathf::Clamp01(g.blend) : 0.f);
    // The slice count is the strip's height, 16 for a 256x16 lookup. The fallback keeps the value
    // nonzero while uBlend is 0.
    program_.Set("uLookupSlices", lookup ? static_cast<float>(lookup->height()) : 16.f);
    program_.Set("uVignette", g.vignette ? 0.65f : 0.f);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, textures.Get(lookup));
    glBindSampler(1, textures.interfaceSampler());
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, color_.get());
    // A bound sampler object overrides a texture's own settings; clearing it lets the nearest
    // filtering of color_ apply.
    glBindSampler(0, 0);
    // The three vertices carry no attributes, but a core profile still requires a bound vertex
    // array to draw.
    glBindVertexArray(empty_.get());
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glBindSampler(1, 0);
}

} // namespace desktop

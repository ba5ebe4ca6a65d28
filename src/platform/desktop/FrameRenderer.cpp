// Frame composition and read-back.
#include "platform/desktop/FrameRenderer.h"

#include "platform/desktop/FrameSignature.h"

namespace desktop {

// Turns the current world and interface into one picture in the window's back buffer. Init creates
// the font, caches and renderers and must succeed before Render is called. Render gathers
// everything the frame would show, hashes it, and draws only if the hash differs from the last
// drawn one or the caller forces it. The world goes first, directly or through the post-effect
// target, and the interface is laid over it. ReadBack copies the game area out of the back buffer,
// so it relies on the viewport of the last drawn frame.
FrameRenderer::FrameRenderer(engine::Engine& engine, const UiPointer* pointer)
    : engine_(engine), pointer_(pointer) {}

FrameRenderer::~FrameRenderer() = default;

bool FrameRenderer::Init(std::string& error) {
    face_ = FontFace::Load();
    if (face_)
        atlas_ = std::make_unique<FontAtlas>(*face_);
    else
        engine_.log().Warning("No interface font at " + FontFace::DefaultPath().string() +
                              "; texts are not drawn");
    textures_ = std::make_unique<TextureCache>();
    scene_ = std::make_unique<SceneRenderer>(meshes_, *textures_, quads_);
    // The atlas pointer is null when no font was loaded.
    ui_ = std::make_unique<UiRenderer>(quads_, *textures_, atlas_.get(), pointer_);
    return quads_.Init(error) && scene_->Init(error) && post_.Init(error);
}

bool FrameRenderer::Render(int drawableWidth, int drawableHeight, bool force) {
    // Dead assets give back their GPU copies whether or not this frame is drawn.
    meshes_.Sweep();
    textures_->Sweep();
    // Painting fills the batch that the signature below reads, so it has to happen even for a
    // frame that is then skipped.
    ui_->Paint(engine_.world(), engine_.time().unscaledTime);
    SceneView view = GatherScene(engine_.world());
    // Without a camera the signature leaves out the world, so movement behind a covering interface
    // causes no redraw.
    if (ui_->hidesWorld()) view.camera = nullptr;
    bool shadows = engine_.application().qualityLevel() >= kShadowQuality;
    uint64_t signature =
        FrameSignature({view, ui_->batch(), drawableWidth, drawableHeight, shadows});
    if (!force && drawnSignature_ == signature) return false;
    drawnSignature_ = signature;

    viewport_ = Viewport::Fit(drawableWidth, drawableHeight);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, drawableWidth, drawableHeight);
    // The scissor test and depth mask also limit glClear; left over from earlier drawing, they
    // could keep parts of the old frame.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (view.camera && PostEffects::Wanted(view.grading)) {
        GLuint target = post_.SceneTarget(viewport_.width, viewport_.height);
        // The off-screen target holds only the game area, so its origin is 0, 0; Finish receives
        // the real viewport with the bars' offset.
        Viewport local = viewport_;
        local.x = local.y = 0;
        scene_->Render(view, target, local, shadows, atlas_.get());
        post_.Finish(*view.grading, *textures_, viewport_);
    } else {
        scene_->Render(view, 0, viewport_, shadows, atlas_.get());
    }
    ui_->Draw(viewport_);
    // Logged once, since the same error would otherwise repeat with each drawn frame.
    if (!shaderErrorLogged_ && !scene_->shaderError().empty()) {
        engine_.log().Error("Desktop: " + scene_->shaderError());
        shaderErrorLogged_ = true;
    }
    return true;
}

std::shared_ptr<engine::Texture2D> FrameRenderer::ReadBack() const {
    auto frame =
        std::make_shared<engine::Texture2D>(viewport_.width, viewport_.height, "Screenshot");
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(viewport_.x, viewport_.y, viewport_.width, viewport_.height, GL_RGBA,
                 GL_UNSIGNED_BYTE, frame->mutablePixels().data());
    auto& pixels = frame->mutablePixels();
    // Alpha is every fourth byte, starting at 3; forcing it to 255 keeps blending leftovers from
    // making the screenshot see-through.
    for (size_t i = 3; i < pixels.size(); i += 4)
        pixels[i] = 255;
    frame->Apply();
    return frame;
}

} // namespace desktop

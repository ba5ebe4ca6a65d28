// The interface pass.
#include "platform/desktop/UiRenderer.h"

namespace desktop {

void UiRenderer::Paint(const engine::World& world, double timeSeconds) {
    batch_.Clear();
    hidesWorld_ = painter_.Paint(CollectUi(world), timeSeconds, batch_);
}

void UiRenderer::Draw(const Viewport& vp) {
    // An empty batch leaves the GL state untouched.
    if (batch_.empty()) return;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(vp.x, vp.y, vp.width, vp.height);
    // Quads rely on batch order alone to overlap, so depth testing and face culling must not drop
    // any. The projection puts y = 0 at the bottom.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    Matrix4 projection = Matrix4::Ortho(0, engine::RectTransform::kReferenceWidth, 0,
                                        engine::RectTransform::kReferenceHeight, -1, 1);
    quads_.Draw(batch_, projection, textures_, atlas_);
}

} // namespace desktop

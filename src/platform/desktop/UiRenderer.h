// Draws the interface over the scene: the tree in draw order, painted into one batch, in
// reference pixels mapped onto the letterboxed viewport. Painting is done before the scene is
// sent, so the processor work does not queue up behind the rasteriser at the end of the frame.
#pragma once

#include "platform/desktop/QuadRenderer.h"
#include "platform/desktop/UiPainter.h"
#include "platform/desktop/Viewport.h"

namespace desktop {

class UiRenderer {
public:
    UiRenderer(QuadRenderer& quads, TextureCache& textures, FontAtlas* atlas,
               const UiPointer* pointer)
        : quads_(quads), textures_(textures), atlas_(atlas), painter_(pointer, atlas) {}

    void Paint(const engine::World& world, double timeSeconds);
    // The last paint covered the whole screen with an opaque picture: the world need not be drawn.
    bool hidesWorld() const { return hidesWorld_; }
    void Draw(const Viewport& viewport);
    size_t verticesDrawn() const { return batch_.vertices().size(); }
    const UiBatch& batch() const { return batch_; }

private:
    QuadRenderer& quads_;
    TextureCache& textures_;
    FontAtlas* atlas_;
    UiPainter painter_;
    UiBatch batch_;
    bool hidesWorld_ = false;
};

} // namespace desktop

// Draws the interface over the scene: the tree in draw order, painted into one batch, in
// reference pixels mapped onto the letterboxed viewport.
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

    void Render(const engine::World& world, const Viewport& viewport, double timeSeconds);
    size_t verticesDrawn() const { return batch_.vertices().size(); }

private:
    QuadRenderer& quads_;
    TextureCache& textures_;
    FontAtlas* atlas_;
    UiPainter painter_;
    UiBatch batch_;
};

} // namespace desktop

// Draws a UiBatch with the interface program: the interface in reference pixels, and the 3D
// texts in the world. Keeps the font atlas texture in step with the atlas.
#pragma once

#include "platform/desktop/FontAtlas.h"
#include "platform/desktop/GlHandle.h"
#include "platform/desktop/ShaderProgram.h"
#include "platform/desktop/TextureCache.h"
#include "platform/desktop/UiBatch.h"

#include <string>

namespace desktop {

class QuadRenderer {
public:
    bool Init(std::string& error);
    // Blending on; depth and culling are the caller's.
    void Draw(const UiBatch& batch, const Matrix4& projection, TextureCache& textures,
              FontAtlas* atlas);

private:
    void SyncAtlas(FontAtlas& atlas);
    ShaderProgram& Program(UiFill fill);
    ShaderProgram flat_, images_, glyphs_;
    GlVertexArray vao_;
    GlBuffer vertices_;
    GlTexture atlasTexture_;
    uint64_t atlasVersion_ = 0;
};

} // namespace desktop

// Streaming upload of the batch (orphaned each draw) and the R8 atlas rows that changed.
#include "platform/desktop/QuadRenderer.h"

#include "platform/desktop/Shaders.h"

#include <cstddef>

namespace desktop {

// Draws a batch of flat, image and glyph triangles from one streamed vertex buffer, using three
// programs built from the same shader source. After Init, Draw brings the atlas texture up to
// date, uploads all the vertices at once, then walks the draws in batch order, switching program,
// blending and texture as each needs. The remembered atlas version decides how much is uploaded,
// with 0 standing for no upload yet.
bool QuadRenderer::Init(std::string& error) {
    for (auto [program, defines] : {std::pair{&flat_, "#define FLAT"}, std::pair{&images_, ""},
                                    std::pair{&glyphs_, "#define GLYPHS"}}) {
        if (!program->Build(defines, shaders::kInterfaceVertex, shaders::kInterfaceFragment)) {
            error = "interface shader: " + program->error();
            return false;
        }
        program->Use();
        program->Set("uImage", 0);
    }
    vao_ = NewVertexArray();
    vertices_ = NewBuffer();
    glBindVertexArray(vao_.get());
    // Attribute setup records the buffer bound at that moment in the vertex array, so this bind
    // must come before the three calls below.
    glBindBuffer(GL_ARRAY_BUFFER, vertices_.get());
    VertexAttribute(kPosition, 3, GL_FLOAT, GL_FALSE, sizeof(UiVertex), offsetof(UiVertex, x));
    VertexAttribute(kTexCoord, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex), offsetof(UiVertex, u));
    // Normalised bytes reach the shader as 0 to 1, so 255 becomes 1.0.
    VertexAttribute(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(UiVertex), offsetof(UiVertex, r));
    glBindVertexArray(0);
    atlasTexture_ = NewTexture();
    return true;
}

void QuadRenderer::SyncAtlas(FontAtlas& atlas) {
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, atlasTexture_.get());
    // Rows are one byte per pixel without padding. The default alignment of 4 would read a
    // 30-pixel row as 32 bytes and skew the picture.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (atlasVersion_ == 0) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, atlas.width(), atlas.height(), 0, GL_RED,
                     GL_UNSIGNED_BYTE, atlas.pixels().data());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        // The whole picture has just been sent, so the pending rows are taken and discarded.
        atlas.TakeDirtyRows();
    } else if (atlasVersion_ != atlas.version()) {
        // The last row is exclusive: rows 10 to 14 upload 4 rows, starting 10 widths into the
        // pixels.
        auto [first, last] = atlas.TakeDirtyRows();
        if (last > first)
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, atlas.width(), last - first, GL_RED,
                            GL_UNSIGNED_BYTE,
                            atlas.pixels().data() + static_cast<size_t>(first) * atlas.width());
    }
    atlasVersion_ = atlas.version();
}

ShaderProgram& QuadRenderer::Program(UiFill fill) {
    return fill == UiFill::Flat ? flat_ : fill == UiFill::Image ? images_ : glyphs_;
}

void QuadRenderer::Draw(const UiBatch& batch, const Matrix4& projection, TextureCache& textures,
                        FontAtlas* atlas) {
    if (batch.empty()) return;
    if (atlas) SyncAtlas(*atlas);
    // Uniforms belong to a program, so all three need the projection before the loop starts
    // switching between them.
    for (ShaderProgram* p : {&flat_, &images_, &glyphs_}) {
        p->Use();
        p->Set("uProjection", projection);
    }
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vao_.get());
    // The array buffer binding is not part of the vertex array, and the uploads below write to
    // whatever is bound here.
    glBindBuffer(GL_ARRAY_BUFFER, vertices_.get());
    auto bytes = static_cast<GLsizeiptr>(batch.vertices().size() * sizeof(UiVertex));
    glBufferData(GL_ARRAY_BUFFER, bytes, nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, batch.vertices().data());

    // Alpha is added at full weight so that an opaque target stays opaque: 0.5 over 1 gives 0.5 +
    // 0.5 = 1, where weighting by source alpha would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    const ShaderProgram* bound = nullptr;
    for (const UiDraw& draw : batch.draws()) {
        ShaderProgram& wanted = Program(draw.fill);
        // Draws are not regrouped by program, since overlapping blended quads depend on their
        // order; neighbours with the same fill share one switch.
        if (&wanted != bound) {
            wanted.Use();
            bound = &wanted;
        }
        if (draw.opaque)
            glDisable(GL_BLEND);
        else
            glEnable(GL_BLEND);
        if (draw.fill == UiFill::Glyphs) {
            glBindSampler(0, 0); // the atlas keeps its own filtering
            glBindTexture(GL_TEXTURE_2D, atlasTexture_.get());
        } else if (draw.fill == UiFill::Image) {
            glBindSampler(0, textures.interfaceSampler());
            glBindTexture(GL_TEXTURE_2D, textures.Get(draw.texture));
        }
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(draw.firstVertex),
                     static_cast<GLsizei>(draw.vertexCount));
    }
    glDisable(GL_BLEND);
    glBindSampler(0, 0);
    glBindVertexArray(0);
}

} // namespace desktop

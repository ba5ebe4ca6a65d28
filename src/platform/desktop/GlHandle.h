// Owning handles for OpenGL objects: deleted with their owner, movable, never copied.
#pragma once

#include "platform/desktop/Gl.h"

#include <utility>

namespace desktop {

// Ties the life of an OpenGL object to a C++ value. The New functions generate an id and wrap it,
// moves hand it over and leave 0 behind, and the destructor deletes whatever is still held. The
// deleting function is part of the type, so a handle stores just the id and a buffer cannot be
// assigned to a texture. Deletion calls OpenGL, so the owning context must still be current when a
// handle dies.
template <void (*Delete)(GLuint)> class GlHandle {
public:
    GlHandle() = default;
    explicit GlHandle(GLuint id) : id_(id) {}
    ~GlHandle() { Reset(); }
    GlHandle(GlHandle&& o) noexcept : id_(std::exchange(o.id_, 0)) {}
    GlHandle& operator=(GlHandle&& o) noexcept {
        // Without this check, moving a handle onto itself would delete its own object.
        if (this != &o) {
            Reset();
            id_ = std::exchange(o.id_, 0);
        }
        return *this;
    }
    GlHandle(const GlHandle&) = delete;
    GlHandle& operator=(const GlHandle&) = delete;

    GLuint get() const { return id_; }
    explicit operator bool() const { return id_ != 0; }
    void Reset() {
        if (id_) Delete(id_);
        // Zeroing the id makes a second Reset, or the destructor after it, do nothing.
        id_ = 0;
    }

private:
    GLuint id_ = 0;
};

namespace gl_delete {
// OpenGL deletes arrays of ids; these wrappers give each call the one-id form that GlHandle
// expects.
inline void Buffer(GLuint id) {
    glDeleteBuffers(1, &id);
}
inline void VertexArray(GLuint id) {
    glDeleteVertexArrays(1, &id);
}
inline void Texture(GLuint id) {
    glDeleteTextures(1, &id);
}
inline void Framebuffer(GLuint id) {
    glDeleteFramebuffers(1, &id);
}
inline void Renderbuffer(GLuint id) {
    glDeleteRenderbuffers(1, &id);
}
inline void Sampler(GLuint id) {
    glDeleteSamplers(1, &id);
}
} // namespace gl_delete

using GlBuffer = GlHandle<gl_delete::Buffer>;
using GlVertexArray = GlHandle<gl_delete::VertexArray>;
using GlTexture = GlHandle<gl_delete::Texture>;
using GlFramebuffer = GlHandle<gl_delete::Framebuffer>;
using GlRenderbuffer = GlHandle<gl_delete::Renderbuffer>;
using GlSampler = GlHandle<gl_delete::Sampler>;

template <class Handle, void (*Gen)(GLsizei, GLuint*)> Handle MakeGl() {
    GLuint id = 0;
    // If generation fails, the id stays 0 and the handle is empty.
    Gen(1, &id);
    return Handle(id);
}
inline GlBuffer NewBuffer() {
    return MakeGl<GlBuffer, glGenBuffers>();
}
inline GlVertexArray NewVertexArray() {
    return MakeGl<GlVertexArray, glGenVertexArrays>();
}
inline GlTexture NewTexture() {
    return MakeGl<GlTexture, glGenTextures>();
}
inline GlFramebuffer NewFramebuffer() {
    return MakeGl<GlFramebuffer, glGenFramebuffers>();
}
inline GlRenderbuffer NewRenderbuffer() {
    return MakeGl<GlRenderbuffer, glGenRenderbuffers>();
}
inline GlSampler NewSampler() {
    return MakeGl<GlSampler, glGenSamplers>();
}

} // namespace desktop

// OpenGL 3.3 core entry points. Mesa's libOpenGL exports every core function, so they are
// linked directly rather than loaded through a function table.
#pragma once

#define GL_GLEXT_PROTOTYPES 1
#include <GL/glcorearb.h>

#include <cstddef>

namespace desktop {

// One attribute of an interleaved vertex layout, for the vertex array bound now.
inline void VertexAttribute(GLuint slot, GLint size, GLenum type, GLboolean normalise,
                            size_t stride, size_t offset) {
    glEnableVertexAttribArray(slot);
    glVertexAttribPointer(slot, size, type, normalise, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));
}

} // namespace desktop

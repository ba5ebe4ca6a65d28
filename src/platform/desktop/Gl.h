// OpenGL 3.3 core entry points. Mesa's libOpenGL exports every core function, so they are
// linked directly rather than loaded through a function table.
#pragma once

#define GL_GLEXT_PROTOTYPES 1
#include <GL/glcorearb.h>

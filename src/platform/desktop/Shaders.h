// GLSL sources of the renderer. The scene source serves every material look through defines:
// lit by default, UNLIT, NO_FOG, GLASS, and the features TEXTURE, SHADOWS and REFLECTION. The
// interface fragment source draws images, flat colours with FLAT, or distance-field glyphs with
// GLYPHS.
#pragma once

namespace desktop::shaders {

extern const char* const kSceneVertex;
extern const char* const kSceneFragment;
extern const char* const kDepthVertex;
extern const char* const kDepthFragment;
extern const char* const kFullscreenVertex; // a screen-covering triangle from gl_VertexID
extern const char* const kSkyFragment;
extern const char* const kPostFragment;
extern const char* const kInterfaceVertex;
extern const char* const kInterfaceFragment;

} // namespace desktop::shaders

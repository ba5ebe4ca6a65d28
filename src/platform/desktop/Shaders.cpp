// Shader text. Lighting is a hemisphere ambient plus one sun with a single shadow map; paint
// reflects the sky gradient by its reflection strength; fog is linear in distance.
#include "platform/desktop/Shaders.h"

namespace desktop::shaders {

// Holds the GLSL bodies that are compiled behind a version line and defines. The scene's vertex
// stage splits its light into vBase, which the texture multiplies, and vAdd, which is added
// afterwards; with SHADOWS the sun's part travels separately so that the fragment stage can scale
// it by the map lookup. The fullscreen vertex stage supplies vUv and vFar to the sky and post
// stages. Inputs and outputs pair up by name, and attribute names must match those bound when a
// program is linked.
const char* const kSceneVertex = R"(
in vec3 aPosition;
in vec3 aNormal;
in vec2 aTexCoord;
in vec4 aColor;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
uniform mat4 uShadowMatrix;
uniform vec4 uBaseColor;
uniform float uReflection;
uniform vec4 uGlassTint;
uniform vec4 uGlassReflection;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform vec3 uAmbient;
uniform vec3 uSkyTop;
uniform vec3 uSkyHorizon;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
uniform vec3 uCameraPosition;
out vec4 vBase; // lit by the sky light (and by the sun when there is no shadow), and alpha
out vec3 vAdd;  // reflection and fog, added on top
#ifdef SHADOWS
out vec3 vSun;       // what the sun adds where it is not shadowed
out vec3 vHighlight; // the sun's highlight, likewise
out vec3 vShadow;
#endif
#ifdef TEXTURE
out vec2 vUv;
#endif

vec3 Sky(vec3 dir) {
    float up = clamp(dir.y, 0.0, 1.0);
    return mix(uSkyHorizon, uSkyTop, sqrt(up)) * (dir.y < 0.0 ? 0.7 : 1.0);
}

void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vec3 toEye = uCameraPosition - world.xyz;
    float distance = length(toEye);
#ifdef NO_FOG
    float fog = 0.0;
#else
    float fog = clamp((distance - uFogRange.x) / max(uFogRange.y - uFogRange.x, 1e-3), 0.0, 1.0);
#endif
#if defined(GLASS)
    vec4 albedo = aColor * uGlassTint;
#else
    vec4 albedo = aColor * uBaseColor;
#endif
    vec3 ambient = vec3(1.0), sun = vec3(0.0), reflection = vec3(0.0), highlight = vec3(0.0);
    float strength = 0.0;
#ifndef UNLIT
    vec3 n = normalize(uNormalMatrix * aNormal);
    ambient = uAmbient * (0.8 + 0.2 * n.y);
    sun = uSunColor * max(dot(n, uSunDirection), 0.0);
#if defined(GLASS) || defined(REFLECTION)
    vec3 view = toEye / max(distance, 1e-4);
    float fresnel = 0.25 + 0.75 * pow(1.0 - max(dot(n, view), 0.0), 3.0);
    vec3 sky = Sky(reflect(-view, n));
#endif
#if defined(GLASS)
    strength = clamp(uGlassReflection.a * fresnel, 0.0, 1.0);
    reflection = uGlassReflection.rgb * sky;
    albedo.a = clamp(albedo.a + strength * (1.0 - albedo.a), 0.0, 1.0);
#elif defined(REFLECTION)
    strength = clamp(uReflection * fresnel, 0.0, 1.0);
    reflection = sky;
    highlight = uSunColor * uReflection * pow(max(dot(n, normalize(view + uSunDirection)), 0.0), 80.0);
#endif
#endif
    // colour = albedo * (ambient + sun) mixed towards the reflection, then towards the fog.
    float keep = (1.0 - strength) * (1.0 - fog);
    vBase = vec4(albedo.rgb * ambient * keep, albedo.a);
    vAdd = reflection * strength * (1.0 - fog) + uFogColor * fog;
#ifdef SHADOWS
    vSun = albedo.rgb * sun * keep;
    vHighlight = highlight * (1.0 - fog);
    // Looked up a little off the surface, which keeps faces at grazing sun free of specks.
    vShadow = (uShadowMatrix * vec4(world.xyz + n * 0.08, 1.0)).xyz;
#else
    vBase.rgb += albedo.rgb * sun * keep;
    vAdd += highlight * (1.0 - fog);
#endif
#ifdef TEXTURE
    vUv = aTexCoord;
#endif
    gl_Position = uViewProjection * world;
}
)";

// Lighting is worked out per vertex (the meshes are low-poly and the rasteriser is software):
// per pixel only the texture and the shadow remain, and only in the variants that have them.
// With a texture, the reflection and fog are added after it, an approximation of tinting first.
const char* const kSceneFragment = R"(
in vec4 vBase;
in vec3 vAdd;
#ifdef SHADOWS
in vec3 vSun;
in vec3 vHighlight;
in vec3 vShadow;
uniform sampler2DShadow uShadowMap;
#endif
#ifdef TEXTURE
in vec2 vUv;
uniform sampler2D uMainTex;
#endif
out vec4 fragColor;

void main() {
    vec3 lit = vBase.rgb;
    vec3 add = vAdd;
#ifdef SHADOWS
    float sunlight = texture(uShadowMap, vShadow);
    lit += vSun * sunlight;
    add += vHighlight * sunlight;
#endif
#ifdef TEXTURE
    vec4 texel = texture(uMainTex, vUv);
    fragColor = vec4(texel.rgb * lit + add, vBase.a * texel.a);
#else
    fragColor = vec4(lit + add, vBase.a);
#endif
}
)";

// Multiplying the vector by one matrix at a time avoids a full matrix product for each vertex.
const char* const kDepthVertex = R"(
in vec3 aPosition;
uniform mat4 uModel;
uniform mat4 uViewProjection;
void main() { gl_Position = uViewProjection * (uModel * vec4(aPosition, 1.0)); }
)";

// The body is empty because depth comes from gl_Position without any colour output.
const char* const kDepthFragment = R"(
void main() {}
)";

// Vertices 0, 1 and 2 land on (-1,-1), (3,-1) and (-1,3), so one triangle covers the screen
// without a vertex buffer, and vUv runs 0..1 over the visible part. Depth is the far plane, so a
// strict less-than test would reject it against a cleared buffer. vFar is the world point on the
// far plane; dividing by far.w here lets it interpolate linearly.
const char* const kFullscreenVertex = R"(
uniform mat4 uInverseViewProjection;
out vec2 vUv;
out vec3 vFar;
void main() {
    vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    vUv = p * 0.5 + 0.5;
    vec4 far = uInverseViewProjection * vec4(p, 1.0, 1.0);
    vFar = far.xyz / far.w;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

// The view ray is normalised per pixel because interpolation changes its length. The square root
// lifts the gradient quickly: at dir.y 0.25 it is already halfway to the top colour. Fog takes
// over completely at dir.y -1/6. uSunDirection must be a unit vector towards the sun, since the
// high powers magnify any error in length; 900 gives the tight disc and 12 the wide glow.
const char* const kSkyFragment = R"(
in vec2 vUv;
in vec3 vFar;
uniform vec3 uCameraPosition;
uniform vec3 uSkyTop;
uniform vec3 uSkyHorizon;
uniform vec3 uFogColor;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
out vec4 fragColor;
void main() {
    vec3 dir = normalize(vFar - uCameraPosition);
    vec3 sky = mix(uSkyHorizon, uSkyTop, sqrt(clamp(dir.y, 0.0, 1.0)));
    // Below the horizon the sky fades into the fog, which is what distant ground shows.
    sky = mix(sky, uFogColor, clamp(-dir.y * 6.0, 0.0, 1.0));
    float sun = max(dot(dir, uSunDirection), 0.0);
    sky += uSunColor * (pow(sun, 900.0) * 2.0 + pow(sun, 12.0) * 0.12);
    fragColor = vec4(sky, 1.0);
}
)";

// The lookup is n slices side by side, n * n texels wide and n high, with blue choosing the slice.
// With n = 16, blue 0.5 gives 7.5, so slices 7 and 8 are mixed equally. The half-texel offset
// keeps red within 0.5..15.5, so filtering does not bleed into the next slice, and textureLod
// avoids wrong mip levels where the slice jumps. The vignette distance is 1.0 at the side edges,
// 0.7 at top and bottom and about 1.22 in the corners, where it is at full strength.
const char* const kPostFragment = R"(
in vec2 vUv;
in vec3 vFar;
uniform sampler2D uScene;
uniform sampler2D uLookup;
uniform float uLookupSlices;
uniform float uBlend;
uniform float uVignette;
out vec4 fragColor;
vec3 Grade(vec3 c) {
    float n = uLookupSlices, last = n - 1.0;
    c = clamp(c, 0.0, 1.0);
    float blue = c.b * last;
    float slice0 = floor(blue), slice1 = min(slice0 + 1.0, last);
    float x = c.r * last + 0.5, y = c.g * last + 0.5;
    vec3 a = textureLod(uLookup, vec2((slice0 * n + x) / (n * n), y / n), 0.0).rgb;
    vec3 b = textureLod(uLookup, vec2((slice1 * n + x) / (n * n), y / n), 0.0).rgb;
    return mix(a, b, blue - slice0);
}
void main() {
    vec3 c = texture(uScene, vUv).rgb;
    if (uBlend > 0.0) c = mix(c, Grade(c), uBlend);
    if (uVignette > 0.0) {
        float d = length((vUv - 0.5) * vec2(1.0, 0.7)) * 2.0;
        c *= 1.0 - uVignette * smoothstep(0.55, 1.15, d);
    }
    fragColor = vec4(c, 1.0);
}
)";

// There is no model matrix, so positions must already be in the space uProjection expects.
const char* const kInterfaceVertex = R"(
in vec3 aPosition;
in vec2 aTexCoord;
in vec4 aColor;
uniform mat4 uProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aTexCoord;
    vColor = aColor;
    gl_Position = uProjection * vec4(aPosition, 1.0);
}
)";

// GLYPHS wins if FLAT is defined as well. For glyphs an fwidth of 0.08 gives w = 0.06, a ramp from
// 0.44 to 0.56. The lower clamp keeps the two smoothstep edges apart, as equal edges are
// undefined.
const char* const kInterfaceFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uImage;
out vec4 fragColor;
void main() {
#if defined(GLYPHS)
    // Distance-field glyphs: 0.5 is the outline; the ramp spans about one screen pixel.
    float d = texture(uImage, vUv).r;
    float w = clamp(fwidth(d) * 0.75, 0.01, 0.25);
    fragColor = vec4(vColor.rgb, vColor.a * smoothstep(0.5 - w, 0.5 + w, d));
#elif defined(FLAT)
    fragColor = vColor;
#else
    fragColor = texture(uImage, vUv) * vColor;
#endif
}
)";

} // namespace desktop::shaders

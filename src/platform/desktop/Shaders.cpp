// Shader text. Lighting is a hemisphere ambient plus one sun with a single shadow map; paint
// reflects the sky gradient by its reflection strength; fog is linear in distance.
#include "platform/desktop/Shaders.h"

namespace desktop::shaders {

const char* const kSceneVertex = R"(
in vec3 aPosition;
in vec3 aNormal;
in vec2 aTexCoord;
in vec4 aColor;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
uniform mat4 uShadowMatrix;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out vec3 vShadow;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = uNormalMatrix * aNormal;
    vUv = aTexCoord;
    vColor = aColor;
#ifdef SHADOWS
    vShadow = (uShadowMatrix * world).xyz;
#endif
    gl_Position = uViewProjection * world;
}
)";

const char* const kSceneFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in vec3 vShadow;
uniform sampler2D uMainTex;
uniform sampler2DShadow uShadowMap;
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
out vec4 fragColor;

vec3 Sky(vec3 dir) {
    float up = clamp(dir.y, 0.0, 1.0);
    return mix(uSkyHorizon, uSkyTop, sqrt(up)) * (dir.y < 0.0 ? 0.7 : 1.0);
}

float SunShadow() {
#ifdef SHADOWS
    if (any(lessThan(vShadow, vec3(0.0))) || any(greaterThan(vShadow, vec3(1.0)))) return 1.0;
    return texture(uShadowMap, vShadow);
#else
    return 1.0;
#endif
}

void main() {
    vec3 toEye = uCameraPosition - vWorld;
    float distance = length(toEye);
    vec3 view = toEye / max(distance, 1e-4);
    vec3 n = normalize(vNormal);
    vec4 texel = texture(uMainTex, vUv) * vColor;
    vec3 rgb;
    float alpha;
#if defined(UNLIT)
    vec4 c = uBaseColor * texel;
    rgb = c.rgb;
    alpha = c.a;
#else
    float facing = max(dot(n, view), 0.0);
    float fresnel = 0.25 + 0.75 * pow(1.0 - facing, 3.0);
    vec3 reflected = reflect(-view, n);
    float sun = max(dot(n, uSunDirection), 0.0) * SunShadow();
    vec3 light = uAmbient * (0.8 + 0.2 * n.y) + uSunColor * sun;
#if defined(GLASS)
    vec4 tint = uGlassTint * texel;
    float strength = clamp(uGlassReflection.a * fresnel, 0.0, 1.0);
    rgb = mix(tint.rgb * light, uGlassReflection.rgb * Sky(reflected), strength);
    alpha = clamp(tint.a + strength * (1.0 - tint.a), 0.0, 1.0);
#else
    vec4 albedo = uBaseColor * texel;
    rgb = albedo.rgb * light;
    alpha = albedo.a;
    if (uReflection > 0.0) {
        float highlight = pow(max(dot(n, normalize(view + uSunDirection)), 0.0), 80.0) * sun;
        rgb = mix(rgb, Sky(reflected), clamp(uReflection * fresnel, 0.0, 1.0)) +
              uSunColor * highlight * uReflection;
    }
#endif
#endif
#ifndef NO_FOG
    float fog = clamp((distance - uFogRange.x) / max(uFogRange.y - uFogRange.x, 1e-3), 0.0, 1.0);
    rgb = mix(rgb, uFogColor, fog);
#endif
    fragColor = vec4(rgb, alpha);
}
)";

const char* const kDepthVertex = R"(
in vec3 aPosition;
uniform mat4 uModel;
uniform mat4 uViewProjection;
void main() { gl_Position = uViewProjection * (uModel * vec4(aPosition, 1.0)); }
)";

const char* const kDepthFragment = R"(
void main() {}
)";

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

const char* const kInterfaceVertex = R"(
in vec3 aPosition;
in vec2 aTexCoord;
in vec4 aColor;
in float aExtra;
uniform mat4 uProjection;
out vec2 vUv;
out vec4 vColor;
out float vGlyph;
void main() {
    vUv = aTexCoord;
    vColor = aColor;
    vGlyph = aExtra;
    gl_Position = uProjection * vec4(aPosition, 1.0);
}
)";

const char* const kInterfaceFragment = R"(
in vec2 vUv;
in vec4 vColor;
in float vGlyph;
uniform sampler2D uImage;
uniform sampler2D uGlyphs;
out vec4 fragColor;
void main() {
    if (vGlyph > 0.5) {
        // Distance-field glyphs: 0.5 is the outline; the ramp spans about one screen pixel.
        float d = texture(uGlyphs, vUv).r;
        float w = clamp(fwidth(d) * 0.75, 0.01, 0.25);
        fragColor = vec4(vColor.rgb, vColor.a * smoothstep(0.5 - w, 0.5 + w, d));
    } else {
        fragColor = texture(uImage, vUv) * vColor;
    }
}
)";

} // namespace desktop::shaders

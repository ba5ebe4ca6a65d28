// The world pass. Opaque draws are sorted by look, then front to back, which lets the software
// rasteriser skip shading hidden pixels; the sky then fills only what is left.
#include "platform/desktop/SceneRenderer.h"

#include "platform/desktop/Frustum.h"
#include "platform/desktop/Shaders.h"
#include "platform/desktop/TextLayout.h"

#include <algorithm>

namespace desktop {

using engine::Color;
using engine::Vector3;

namespace {
Vector3 Rgb(Color c, float scale = 1.f) {
    return {c.r * scale, c.g * scale, c.b * scale};
}
} // namespace

bool SceneRenderer::Init(std::string& error) {
    const char* defines[kLookCount] = {"", "#define SHADOWS", "#define UNLIT",
                                       "#define UNLIT\n#define NO_FOG", "#define GLASS"};
    for (int i = 0; i < kLookCount; ++i) {
        if (!programs_[i].Build(defines[i], shaders::kSceneVertex, shaders::kSceneFragment)) {
            error = "scene shader: " + programs_[i].error();
            return false;
        }
        programs_[i].Use();
        programs_[i].Set("uMainTex", 0);
        programs_[i].Set("uShadowMap", 2);
    }
    defaultMaterial_ = std::make_unique<engine::Material>("Default");
    return shadow_.Init(kShadowMapSize, error) && sky_.Init(error);
}

SceneRenderer::Look SceneRenderer::LookOf(const engine::Material* m, bool shadows) {
    if (m && m->shader == "Glass") return kGlass;
    if (m && m->shader == "Unlit") return kUnlit;
    if (m && m->shader == "Sky") return kUnlitNoFog;
    return shadows ? kLitShadowed : kLit;
}

void SceneRenderer::Collect(const SceneView& view, const Matrix4& viewProjection, bool shadows) {
    opaque_.clear();
    transparent_.clear();
    Frustum frustum(viewProjection);
    for (const MeshItem& item : view.meshes) {
        const GpuMesh* gpu = meshes_.Get(*item.renderer->mesh);
        if (!gpu) continue;
        WorldBox box = WorldBox::FromLocal(gpu->bounds, item.model);
        if (!frustum.Intersects(box)) continue;
        ++stats_.meshesDrawn;
        float distance = Vector3::Distance(box.center, view.cameraPosition);
        const auto& materials = item.renderer->materials;
        auto add = [&](const engine::Material* m, uint32_t first, uint32_t count, float d) {
            if (!m) m = defaultMaterial_.get();
            Look look = LookOf(m, shadows);
            Draw draw{look, m, gpu, &item.model, first, count, d};
            bool seeThrough = look == kGlass || m->color().a < 0.999f;
            (seeThrough ? transparent_ : opaque_).push_back(draw);
            stats_.triangles += count / 3;
        };
        if (materials.size() <= 1) {
            const engine::Material* m = materials.empty() ? nullptr : materials.front().get();
            if (gpu->chunks.size() == 1) {
                add(m, 0, gpu->indexCount, distance);
            } else {
                for (const MeshChunk& chunk : gpu->chunks) {
                    WorldBox part = WorldBox::FromLocal(chunk.bounds, item.model);
                    if (frustum.Intersects(part))
                        add(m, chunk.firstIndex, chunk.indexCount,
                            Vector3::Distance(part.center, view.cameraPosition));
                }
            }
        } else {
            // Several materials share the mesh's triangles in equal consecutive ranges.
            uint32_t triangles = gpu->indexCount / 3;
            uint32_t n = static_cast<uint32_t>(materials.size());
            for (uint32_t i = 0; i < n; ++i) {
                uint32_t first = triangles * i / n, last = triangles * (i + 1) / n;
                if (last > first) add(materials[i].get(), first * 3, (last - first) * 3, distance);
            }
        }
    }
    std::sort(opaque_.begin(), opaque_.end(), [](const Draw& a, const Draw& b) {
        return a.look != b.look ? a.look < b.look : a.distance < b.distance;
    });
    std::sort(transparent_.begin(), transparent_.end(),
              [](const Draw& a, const Draw& b) { return a.distance > b.distance; });
}

void SceneRenderer::SetFrameUniforms(const SceneView& view, const Matrix4& viewProjection,
                                     bool shadows) {
    engine::Environment fallback;
    if (!view.environment && view.camera) {
        // A scene without an environment shows its camera's clear colour and no fog.
        fallback.skyTop = fallback.skyHorizon = fallback.fogColor = view.camera->clearColor;
        fallback.fogStart = fallback.fogEnd = 1e9f;
    }
    const engine::Environment& env = view.environment ? *view.environment : fallback;
    Vector3 sunDirection = -view.sunForward;
    Vector3 sunColor = view.sun ? Rgb(view.sun->color, view.sun->intensity) : Vector3{};
    for (int i = 0; i < kLookCount; ++i) {
        ShaderProgram& p = programs_[i];
        p.Use();
        p.Set("uViewProjection", viewProjection);
        p.Set("uCameraPosition", view.cameraPosition);
        p.Set("uSunDirection", sunDirection);
        p.Set("uSunColor", sunColor);
        p.Set("uAmbient", Rgb(env.ambient));
        p.Set("uSkyTop", Rgb(env.skyTop));
        p.Set("uSkyHorizon", Rgb(env.skyHorizon));
        p.Set("uFogColor", Rgb(env.fogColor));
        p.Set("uFogRange", env.fogStart, env.fogEnd);
        if (i == kLitShadowed && shadows) p.Set("uShadowMatrix", shadow_.shadowMatrix());
    }
}

void SceneRenderer::Submit(const Draw& d, Look& bound, const engine::Material*& boundMaterial,
                           const Matrix4*& boundModel) {
    ShaderProgram& p = programs_[d.look];
    if (d.look != bound) {
        p.Use();
        bound = d.look;
        boundMaterial = nullptr;
        boundModel = nullptr;
    }
    if (d.model != boundModel) {
        p.Set("uModel", *d.model);
        std::array<float, 9> normal = NormalMatrix(*d.model);
        p.SetMatrix3("uNormalMatrix", normal.data());
        boundModel = d.model;
    }
    if (d.material != boundMaterial) {
        const engine::Material& m = *d.material;
        if (d.look == kGlass) {
            p.Set("uGlassTint", m.GetColor("_DiffuseColor"));
            p.Set("uGlassReflection", m.GetColor("_BaseColor"));
        } else {
            p.Set("uBaseColor", m.GetColor("_BaseColor"));
            p.Set("uReflection", m.GetFloat("_ReflectionColor"));
        }
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, textures_.Get(m.mainTexture().get()));
        boundMaterial = d.material;
    }
    d.mesh->Bind();
    d.mesh->DrawRange(d.firstIndex, d.indexCount);
    ++stats_.drawCalls;
}

void SceneRenderer::DrawTexts(const SceneView& view, const Matrix4& viewProjection,
                              FontAtlas* atlas) {
    if (!atlas || view.texts.empty()) return;
    UiBatch batch;
    for (const TextItem& item : view.texts) {
        // The text lies in its object's XY plane, centred on it, an em of `characterSize`.
        TextBlock block = LayoutText(*atlas, item.text->text, {}, item.text->characterSize,
                                     engine::TextAnchor::MiddleCenter);
        size_t first = batch.vertices().size();
        for (const GlyphQuad& q : block.quads)
            batch.AddGlyph(q.left, q.bottom, q.right, q.top, q.u0, q.v0, q.u1, q.v1,
                           item.text->color);
        batch.TransformVertices(first, item.model);
    }
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    quads_.Draw(batch, viewProjection, textures_, atlas);
    glDepthMask(GL_TRUE);
}

void SceneRenderer::Render(const SceneView& view, GLuint framebuffer, const Viewport& vp,
                           bool shadows, FontAtlas* atlas) {
    stats_ = {};
    if (!view.camera) return;
    const engine::Camera& cam = *view.camera;
    float aspect = static_cast<float>(vp.width) / static_cast<float>(std::max(1, vp.height));
    Matrix4 projection = Matrix4::Perspective(cam.fieldOfView, aspect, cam.nearClip, cam.farClip);
    Matrix4 viewProjection = projection * Matrix4::View(view.cameraPosition, view.cameraRotation);

    shadows = shadows && view.sun && view.sun->shadows;
    Collect(view, viewProjection, shadows);
    if (shadows) {
        Vector3 forward = view.cameraRotation * Vector3::Forward();
        Vector3 focus = view.cameraPosition + forward * (kShadowRadius * 0.7f);
        shadow_.Render(view.meshes, meshes_, focus, view.sunForward, kShadowRadius);
        stats_.shadowCasters = shadow_.castersDrawn();
    }
    SetFrameUniforms(view, viewProjection, shadows);

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(vp.x, vp.y, vp.width, vp.height);
    glEnable(GL_SCISSOR_TEST);
    glScissor(vp.x, vp.y, vp.width, vp.height);
    Color clear = view.environment ? view.environment->skyHorizon : cam.clearColor;
    glClearColor(clear.r, clear.g, clear.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    // The engine's front faces wind clockwise on screen.
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);
    glActiveTexture(GL_TEXTURE2);
    glBindTexture(GL_TEXTURE_2D, shadows ? shadow_.depthTexture() : 0);
    glActiveTexture(GL_TEXTURE0);
    glBindSampler(0, textures_.worldSampler());

    Look bound = kLookCount;
    const engine::Material* boundMaterial = nullptr;
    const Matrix4* boundModel = nullptr;
    for (const Draw& d : opaque_)
        Submit(d, bound, boundMaterial, boundModel);

    if (view.environment) {
        Color sunColor = view.sun ? view.sun->color : Color::Black();
        sky_.Draw(*view.environment, viewProjection, view.cameraPosition, -view.sunForward,
                  sunColor);
    }
    DrawTexts(view, viewProjection, atlas);

    glEnable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    bound = kLookCount;
    for (const Draw& d : transparent_)
        Submit(d, bound, boundMaterial, boundModel);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glBindSampler(0, 0);
    glBindVertexArray(0);
}

} // namespace desktop

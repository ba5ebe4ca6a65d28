// The world pass. Opaque draws are sorted by shader, then front to back, which lets the
// software rasteriser skip shading hidden pixels; the sky then fills only what is left. The
// rasteriser starts on a batch only when it is flushed, so the frame is flushed as it goes.
#include "platform/desktop/SceneRenderer.h"

#include "platform/desktop/Frustum.h"
#include "platform/desktop/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace desktop {

using engine::Color;
using engine::Vector3;

namespace {

// Draws the 3D part of a frame. Render sets up the frame's matrices and the shadow map, Collect
// culls the view's meshes and queues them through AddDraw, and Submit issues the opaque list,
// then, after sky and texts, the transparent one. Init must have succeeded, since AddDraw relies
// on its default material. The shadow decision has to come before Collect, because it affects
// which shader variant a draw gets. Queued draws point into the SceneView, which must stay
// unchanged until Render returns.
Vector3 Rgb(Color c, float scale = 1.f) {
    return {c.r * scale, c.g * scale, c.b * scale};
}

// Length of the longest of the first three columns: a scale of (1, 3, 2) gives 3 whatever the
// rotation. Collect passes it along with each chunk, whose errors are in mesh units.
float LargestScale(const Matrix4& m) {
    float s = 0;
    for (int c = 0; c < 3; ++c)
        s = std::max(s, Vector3{m.at(0, c), m.at(1, c), m.at(2, c)}.Length());
    return s;
}

// Names are matched exactly, and any other name is drawn as lit.
Look LookOf(const engine::Material& m) {
    if (m.shader == "Glass") return Look::Glass;
    if (m.shader == "Unlit") return Look::Unlit;
    if (m.shader == "Sky") return Look::UnlitNoFog;
    return Look::Lit;
}

} // namespace

bool SceneRenderer::Init(std::string& error) {
    defaultMaterial_ = std::make_unique<engine::Material>("Default");
    // The variants every map uses are built now rather than in the middle of play.
    for (ShaderKey key :
         {ShaderKey{Look::Lit, false, false}, ShaderKey{Look::Lit, false, true},
          ShaderKey{Look::Lit, true, false}, ShaderKey{Look::Lit, true, true},
          ShaderKey{Look::Unlit, false, false}, ShaderKey{Look::Glass, false, false}})
        if (!shaders_.Get(key)) {
            // A variant that fails here stops initialisation, whereas one first built during play
            // merely has its draws skipped in Submit.
            error = shaders_.error();
            return false;
        }
    shadow_.Init(kShadowMapSize);
    return sky_.Init(error);
}

void SceneRenderer::AddDraw(const engine::Material* m, const GpuMesh* mesh, const Matrix4* model,
                            IndexRange range, const WorldBox& box, float distance) {
    // With the default filled in here, Submit can dereference each draw's material without a
    // check.
    if (!m) m = defaultMaterial_.get();
    ShaderKey key{LookOf(*m), m->mainTexture() != nullptr, false, false};
    // The shadow variant is chosen per draw, so lit parts that do not receive shadows this frame
    // use the variant without them.
    key.shadows = shadowsThisFrame_ && key.look == Look::Lit && shadow_.Receives(box);
    key.reflection = key.look == Look::Lit && m->GetFloat("_ReflectionColor") > 0.f;
    // Alpha just under 1 still counts as opaque, to allow for rounding, but 254/255, about 0.996,
    // is see-through.
    bool seeThrough = key.look == Look::Glass || m->color().a < 0.999f;
    (seeThrough ? transparent_ : opaque_).push_back({key, m, mesh, model, range, distance});
    // Counted when queued, while drawCalls is counted in Submit, so a refused variant adds
    // triangles here but no draw call.
    stats_.triangles += range.count / 3;
}

void SceneRenderer::Collect(const SceneView& view, const Matrix4& viewProjection) {
    opaque_.clear();
    transparent_.clear();
    partDraws_.clear();
    parts_.clear();
    Frustum frustum(viewProjection);
    for (const MeshItem& item : view.meshes) {
        const GpuMesh* gpu = meshes_.Get(*item.renderer->mesh);
        if (!gpu) continue;
        WorldBox box = WorldBox::FromLocal(gpu->bounds, item.model);
        if (!frustum.Intersects(box)) continue;
        ++stats_.meshesDrawn;
        float distance = Vector3::Distance(box.center, view.cameraPosition);
        const auto& materials = item.renderer->materials;
        if (materials.size() > 1) {
            uint32_t triangles = gpu->indexCount / 3;
            auto n = static_cast<uint32_t>(materials.size());
            for (uint32_t i = 0; i < n; ++i) {
                // The triangles are shared out evenly in mesh order: 10 among 3 materials give
                // 0-3, 3-6 and 6-10. Multiplying before dividing makes each range start where the
                // last one ended. With more materials than triangles some ranges are empty and are
                // skipped.
                uint32_t first = triangles * i / n, last = triangles * (i + 1) / n;
                if (last > first)
                    AddDraw(materials[i].get(), gpu, &item.model, {first * 3, (last - first) * 3},
                            box, distance);
            }
            continue;
        }
        const engine::Material* m = materials.empty() ? nullptr : materials.front().get();
        // A single chunk gains nothing from a second frustum test, so it is queued at full detail
        // and stays outside the triangle budget.
        if (gpu->chunks.size() == 1) {
            AddDraw(m, gpu, &item.model, gpu->chunks.front().levels[0], box, distance);
            continue;
        }
        float scale = LargestScale(item.model);
        for (const MeshChunk& chunk : gpu->chunks) {
            WorldBox part = WorldBox::FromLocal(chunk.bounds, item.model);
            if (!frustum.Intersects(part)) continue;
            float d = Vector3::Distance(part.center, view.cameraPosition);
            // The two lists grow together, and the loop after the level choice pairs them by
            // index. Skipping or reordering an entry in one would draw a chunk with another's mesh
            // and matrix.
            partDraws_.push_back({m, gpu, &item.model});
            parts_.push_back({&chunk, part, d, scale});
        }
    }
    // Levels are chosen once the chunks of all meshes are known, because they share one triangle
    // budget.
    ChooseDetailLevels(parts_, detailView_, kChunkTriangleBudget);
    for (size_t i = 0; i < parts_.size(); ++i) {
        const PartDraw& draw = partDraws_[i];
        const DetailPart& part = parts_[i];
        AddDraw(draw.material, draw.mesh, draw.model, part.chunk->levels[part.level], part.box,
                part.distance);
    }
    std::sort(opaque_.begin(), opaque_.end(), [](const Draw& a, const Draw& b) {
        int ka = a.shader.index(), kb = b.shader.index();
        return ka != kb ? ka < kb : a.distance < b.distance;
    });
    // Blending needs what lies behind to be drawn first, so these go far to near with no grouping
    // by shader. Distances are to box centres.
    std::sort(transparent_.begin(), transparent_.end(),
              [](const Draw& a, const Draw& b) { return a.distance > b.distance; });
}

void SceneRenderer::SetFrameUniforms(ShaderProgram& p) {
    const SceneView& view = *frame_.view;
    engine::Environment fallback;
    if (!view.environment && view.camera) {
        // A scene without an environment shows its camera's clear colour and no fog.
        fallback.skyTop = fallback.skyHorizon = fallback.fogColor = view.camera->clearColor;
        fallback.fogStart = fallback.fogEnd = 1e9f;
    }
    const engine::Environment& env = view.environment ? *view.environment : fallback;
    p.Set("uViewProjection", frame_.viewProjection);
    p.Set("uCameraPosition", view.cameraPosition);
    // The shader is given the direction towards the sun: light travelling along (0, -1, 0) is
    // passed as (0, 1, 0).
    p.Set("uSunDirection", -view.sunForward);
    p.Set("uSunColor", view.sun ? Rgb(view.sun->color, view.sun->intensity) : Vector3{});
    p.Set("uAmbient", Rgb(env.ambient));
    p.Set("uSkyTop", Rgb(env.skyTop));
    p.Set("uSkyHorizon", Rgb(env.skyHorizon));
    p.Set("uFogColor", Rgb(env.fogColor));
    p.Set("uFogRange", env.fogStart, env.fogEnd);
    // Without shadows this frame AddDraw picks no shadow variant, so nothing reads the matrix.
    if (shadowsThisFrame_) p.Set("uShadowMatrix", shadow_.shadowMatrix());
}

ShaderProgram* SceneRenderer::Bind(ShaderKey key) {
    ShaderProgram* p = shaders_.Get(key);
    if (!p) return nullptr;
    p->Use();
    // A program keeps its uniforms between uses, so they are set at its first bind in a frame and
    // skipped when the transparent pass binds it again. A new per-frame uniform belongs in
    // SetFrameUniforms; one that changes within the frame does not.
    uint64_t& stamp = shaders_.uniformsFrame(key);
    if (stamp != frame_.number) {
        SetFrameUniforms(*p);
        stamp = frame_.number;
    }
    return p;
}

void SceneRenderer::Submit(const std::vector<Draw>& draws) {
    ShaderProgram* p = nullptr;
    ShaderKey bound{};
    const engine::Material* boundMaterial = nullptr;
    const Matrix4* boundModel = nullptr;
    for (const Draw& d : draws) {
        if (!p || !(d.shader == bound)) {
            p = Bind(d.shader);
            bound = d.shader;
            // Model and material uniforms were set on the previous program, so both must be sent
            // again to the new one.
            boundMaterial = nullptr;
            boundModel = nullptr;
        }
        if (!p) continue; // a variant the driver refused: its draws are skipped
        // Compared by address: the chunks of one object share its matrix, so a run of them sets it
        // once.
        if (d.model != boundModel) {
            p->Set("uModel", *d.model);
            std::array<float, 9> normal = NormalMatrix(*d.model);
            p->SetMatrix3("uNormalMatrix", normal.data());
            boundModel = d.model;
        }
        if (d.material != boundMaterial) {
            const engine::Material& m = *d.material;
            // Glass reads its tint and reflection from other material colours and uniforms than
            // the remaining looks do.
            if (d.shader.look == Look::Glass) {
                p->Set("uGlassTint", m.GetColor("_DiffuseColor"));
                p->Set("uGlassReflection", m.GetColor("_BaseColor"));
            } else {
                p->Set("uBaseColor", m.GetColor("_BaseColor"));
                p->Set("uReflection", m.GetFloat("_ReflectionColor"));
            }
            if (d.shader.texture) {
                glActiveTexture(GL_TEXTURE0);
                glBindTexture(GL_TEXTURE_2D, textures_.Get(m.mainTexture().get()));
            }
            boundMaterial = d.material;
        }
        d.mesh->Bind();
        d.mesh->Draw(d.range);
        ++stats_.drawCalls;
        trianglesSinceFlush_ += d.range.count / 3;
        // The count carries over from the opaque to the transparent list and is reset at the start
        // of Render.
        if (trianglesSinceFlush_ >= kTrianglesPerFlush) {
            glFlush();
            trianglesSinceFlush_ = 0;
        }
    }
}

void SceneRenderer::DrawTexts(const SceneView& view, const Matrix4& viewProjection,
                              FontAtlas* atlas) {
    if (!atlas || view.texts.empty()) return;
    UiBatch batch;
    for (const TextItem& item : view.texts) {
        // The text lies in its object's XY plane, centred on it, an em of `characterSize`.
        TextBlock block = LayoutText(*atlas, item.text->text, {}, item.text->characterSize,
                                     engine::TextAnchor::MiddleCenter);
        // All texts share one batch. Remembering where this one starts lets its matrix move its
        // own glyphs and not those added before.
        size_t first = batch.vertices().size();
        for (const GlyphQuad& q : block.quads)
            batch.AddGlyph(q.left, q.bottom, q.right, q.top, q.u0, q.v0, q.u1, q.v1,
                           item.text->color);
        batch.TransformVertices(first, item.model);
    }
    // Texts are still tested against depth, so nearer objects hide them, but the empty corners of
    // a glyph's quad must not hide what is drawn later.
    glDepthMask(GL_FALSE);
    // Without culling a text can be seen from behind as well.
    glDisable(GL_CULL_FACE);
    quads_.Draw(batch, viewProjection, textures_, atlas);
    glDepthMask(GL_TRUE);
}

void SceneRenderer::Render(const SceneView& view, GLuint framebuffer, const Viewport& vp,
                           bool shadows, FontAtlas* atlas) {
    // Cleared before the camera check, so a frame without a camera reports zeros and not the
    // previous frame's numbers.
    stats_ = {};
    if (!view.camera) return;
    const engine::Camera& cam = *view.camera;
    float aspect = static_cast<float>(vp.width) / static_cast<float>(std::max(1, vp.height));
    Matrix4 projection = Matrix4::Perspective(cam.fieldOfView, aspect, cam.nearClip, cam.farClip);
    Matrix4 viewProjection = projection * Matrix4::View(view.cameraPosition, view.cameraRotation);
    // The new number makes the stamp of each program out of date, which forces Bind to send the
    // frame's uniforms again.
    frame_ = {&view, viewProjection, frame_.number + 1};
    detailView_.fog = view.environment
                          ? FogRange{view.environment->fogStart, view.environment->fogEnd}
                          : FogRange{};
    // Pixels covered by one unit at distance 1: a height of 1080 and a field of view of 60 degrees
    // give 1080 / (2 * 0.577), about 935.
    detailView_.pixelsPerUnitAtOne =
        static_cast<float>(vp.height) / (2.f * std::tan(cam.fieldOfView * engine::kDeg2Rad * 0.5f));
    trianglesSinceFlush_ = 0;

    shadowsThisFrame_ = shadows && view.sun && view.sun->shadows;
    if (shadowsThisFrame_) {
        Vector3 forward = view.cameraRotation * Vector3::Forward();
        // The centre is pushed forward so that less of the map is spent behind the camera: a
        // radius of 100 would put it 70 ahead, reaching 170 in front and 30 behind.
        shadow_.Draw(view.meshes, meshes_, view.cameraPosition + forward * (kShadowRadius * 0.7f),
                     view.sunForward, kShadowRadius);
        stats_.shadowCasters = shadow_.castersDrawn();
    }
    Collect(view, viewProjection);

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(vp.x, vp.y, vp.width, vp.height);
    // glClear ignores the viewport but obeys the scissor, which confines the clear to this view's
    // rectangle.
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
    // Unit 2 keeps the shadow map for the whole pass. Unit 0 is made active again straight after,
    // for the material textures.
    glBindTexture(GL_TEXTURE_2D, shadowsThisFrame_ ? shadow_.texture() : 0);
    glActiveTexture(GL_TEXTURE0);
    glBindSampler(0, textures_.worldSampler());

    Submit(opaque_);
    // Without an environment no sky is drawn, and the camera's clear colour stays as the
    // background.
    if (view.environment) {
        Color sunColor = view.sun ? view.sun->color : Color::Black();
        sky_.Draw(*view.environment, viewProjection, view.cameraPosition, -view.sunForward,
                  sunColor);
    }
    DrawTexts(view, viewProjection, atlas);

    // DrawTexts may have left culling and blending off and unit 0 without a sampler, so the state
    // is set again here and not assumed.
    glEnable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // See-through surfaces are hidden by opaque ones but write no depth, so they cannot cut holes
    // in each other where they overlap.
    glDepthMask(GL_FALSE);
    glBindSampler(0, textures_.worldSampler());
    Submit(transparent_);
    glFlush();
    // Needed for the next frame too: its glClear runs before the mask is set, and a masked depth
    // buffer would not be cleared.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    // A sampler left on unit 0 would override the filtering of textures that later passes bind
    // there.
    glBindSampler(0, 0);
    glBindVertexArray(0);
}

} // namespace desktop

// Shadow maps: set-up, placement, the one-frame-ahead caster poses and the depth-only pass. A
// 16-bit map is plenty for the 600 m depth span (9 mm steps) and halves what the rasteriser
// clears and stores each frame.
#include "platform/desktop/ShadowPass.h"

#include "platform/desktop/Shaders.h"

#include <algorithm>
#include <cmath>

namespace desktop {

using engine::Vector3;

bool CastsShadow(const engine::MeshRenderer& r) {
    if (!r.castShadows) return false;
    const engine::Material* m = r.material();
    return !m || (m->shader != "Glass" && m->shader != "Sky" && m->shader != "Unlit" &&
                  m->shader != "Terrain");
}

Matrix4 PredictNextFrame(const Matrix4& last, const Matrix4& now, float maxStep) {
    Vector3 step{now.at(0, 3) - last.at(0, 3), now.at(1, 3) - last.at(1, 3),
                 now.at(2, 3) - last.at(2, 3)};
    if (step.Length() > maxStep) return now;
    return now * last.Inverse() * now;
}

ShadowPass::~ShadowPass() {
    for (Map& m : maps_)
        if (m.drawn) glDeleteSync(m.drawn);
}

bool ShadowPass::Init(int mapSize, const ContextSwitch& contexts, std::string& error) {
    size_ = mapSize;
    if (!program_.Build("", shaders::kDepthVertex, shaders::kDepthFragment)) {
        error = "shadow shader: " + program_.error();
        return false;
    }
    const float far[4] = {1, 1, 1, 1}; // outside the map nothing is shadowed
    for (Map& m : maps_) {
        m.depth = NewTexture();
        glBindTexture(GL_TEXTURE_2D, m.depth.get());
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, size_, size_, 0, GL_DEPTH_COMPONENT,
                     GL_UNSIGNED_SHORT, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_BORDER);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_BORDER);
        glTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_BORDER_COLOR, far);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    }
    glFlush(); // the side context must see the textures complete

    contexts_ = contexts;
    side_ = contexts_ && contexts_(true);
    if (side_) {
        glGenVertexArrays(1, &vertexArray_);
        for (Map& m : maps_)
            glGenFramebuffers(1, &m.framebuffer);
    } else {
        ownVertexArray_ = NewVertexArray();
        vertexArray_ = ownVertexArray_.get();
        for (Map& m : maps_) {
            ownFramebuffers_.push_back(NewFramebuffer());
            m.framebuffer = ownFramebuffers_.back().get();
        }
    }
    bool complete = true;
    for (Map& m : maps_) {
        glBindFramebuffer(GL_FRAMEBUFFER, m.framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, m.depth.get(),
                               0);
        glDrawBuffer(GL_NONE);
        glReadBuffer(GL_NONE);
        complete = complete && glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (side_) contexts_(false);
    if (!complete) error = "shadow map framebuffer incomplete";
    return complete;
}

bool ShadowPass::Receives(const WorldBox& box) const {
    if (ready_ < 0) return false;
    const Map& m = maps_[ready_];
    if (!m.volume->Intersects(box)) return false;
    for (const WorldBox& r : m.reaches) {
        Vector3 d = box.center - r.center, e = box.extents + r.extents;
        if (std::fabs(d.x) <= e.x && std::fabs(d.y) <= e.y && std::fabs(d.z) <= e.z) return true;
    }
    return false;
}

void ShadowPass::WaitUntilReady() {
    if (ready_ < 0 || !maps_[ready_].drawn) return;
    constexpr GLuint64 kOneSecondNs = 1'000'000'000;
    glClientWaitSync(maps_[ready_].drawn, 0, kOneSecondNs); // the side context flushed it
    glDeleteSync(maps_[ready_].drawn);
    maps_[ready_].drawn = nullptr;
}

GLuint ShadowPass::readyTexture() const {
    return ready_ < 0 ? 0 : maps_[ready_].depth.get();
}

const Matrix4& ShadowPass::readyMatrix() const {
    static const Matrix4 kNone;
    return ready_ < 0 ? kNone : maps_[ready_].shadowMatrix;
}

Matrix4 ShadowPass::Place(Map& map, Vector3 focus, Vector3 sunForward, float radius) {
    constexpr float kDepthRange = 300.f;
    Vector3 up = std::fabs(sunForward.y) > 0.99f ? Vector3::Forward() : Vector3::Up();
    Matrix4 lightView = Matrix4::View({}, engine::Quaternion::LookRotation(sunForward, up));
    Vector3 centre = lightView.TransformPoint(focus);
    float texel = 2 * radius / static_cast<float>(size_);
    centre.x = std::floor(centre.x / texel) * texel;
    centre.y = std::floor(centre.y / texel) * texel;
    lightView = Matrix4::Translation(-centre) * lightView;
    Matrix4 lightViewProjection =
        Matrix4::Ortho(-radius, radius, -radius, radius, -kDepthRange, kDepthRange) * lightView;
    Matrix4 bias;
    for (int i = 0; i < 3; ++i) {
        bias.at(i, i) = 0.5f;
        bias.at(i, 3) = 0.5f;
    }
    bias.at(2, 3) = 0.5f - 0.0005f; // a little depth bias on top of the polygon offset
    map.shadowMatrix = bias * lightViewProjection;
    map.volume.emplace(lightViewProjection);
    return lightViewProjection;
}

void ShadowPass::DrawNext(const std::vector<MeshItem>& meshes, MeshCache& meshCache, Vector3 focus,
                          Vector3 sunForward, float radius) {
    Map& map = maps_[next_];
    if (map.drawn) { // three frames old: long since done
        glDeleteSync(map.drawn);
        map.drawn = nullptr;
    }
    Matrix4 lightViewProjection = Place(map, focus, sunForward, radius);
    Vector3 sweep = sunForward.Normalized() * (kShadowLength * 0.5f);
    Vector3 sweepExtent{std::fabs(sweep.x), std::fabs(sweep.y), std::fabs(sweep.z)};

    std::vector<Caster> casters;
    std::unordered_map<const engine::MeshRenderer*, Matrix4> models;
    map.reaches.clear();
    for (const MeshItem& item : meshes) {
        if (!CastsShadow(*item.renderer)) continue;
        const GpuMesh* gpu = meshCache.Get(*item.renderer->mesh);
        if (!gpu) continue;
        models[item.renderer] = item.model;
        auto last = lastModels_.find(item.renderer);
        Matrix4 next =
            last == lastModels_.end() ? item.model : PredictNextFrame(last->second, item.model);
        WorldBox box = WorldBox::FromLocal(gpu->bounds, next);
        if (!map.volume->Intersects(box)) continue;
        casters.push_back({gpu, next});
        map.reaches.push_back({box.center + sweep, box.extents + sweepExtent});
    }
    lastModels_ = std::move(models);
    castersDrawn_ = static_cast<int>(casters.size());

    if (side_) contexts_(true);
    DrawCasters(map, lightViewProjection, casters);
    map.drawn = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    glFlush();
    if (side_) contexts_(false);
    pending_ = next_;
    next_ = (next_ + 1) % kMaps;
}

void ShadowPass::DrawCasters(const Map& map, const Matrix4& lightViewProjection,
                             const std::vector<Caster>& casters) {
    glBindFramebuffer(GL_FRAMEBUFFER, map.framebuffer);
    glViewport(0, 0, size_, size_);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glDisable(GL_CULL_FACE); // open meshes (boards, panels) cast from both sides
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(2.f, 4.f);
    program_.Use();
    program_.Set("uViewProjection", lightViewProjection);
    // One vertex array pointed at each caster's buffers in turn: buffers are shared between
    // contexts, vertex arrays are not.
    glBindVertexArray(vertexArray_);
    glEnableVertexAttribArray(kPosition);
    for (const Caster& c : casters) {
        program_.Set("uModel", c.model);
        glBindBuffer(GL_ARRAY_BUFFER, c.mesh->vertices.get());
        glVertexAttribPointer(kPosition, 3, GL_FLOAT, GL_FALSE, GpuMesh::kVertexBytes, nullptr);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, c.mesh->indices.get());
        for (const MeshChunk& chunk : c.mesh->chunks)
            if (c.mesh->chunks.size() == 1 ||
                map.volume->Intersects(WorldBox::FromLocal(chunk.bounds, c.model)))
                c.mesh->Draw(chunk.levels[std::min(1, chunk.levelCount - 1)]);
    }
    glBindVertexArray(0);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

} // namespace desktop

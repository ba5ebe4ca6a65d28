// Shadow map set-up and the depth-only pass.
#include "platform/desktop/ShadowPass.h"

#include "platform/desktop/Frustum.h"
#include "platform/desktop/Shaders.h"

#include <cmath>

namespace desktop {

using engine::Vector3;

bool CastsShadow(const engine::MeshRenderer& r) {
    if (!r.castShadows) return false;
    const engine::Material* m = r.material();
    return !m || (m->shader != "Glass" && m->shader != "Sky" && m->shader != "Unlit");
}

bool ShadowPass::Init(int mapSize, std::string& error) {
    size_ = mapSize;
    if (!program_.Build("", shaders::kDepthVertex, shaders::kDepthFragment)) {
        error = "shadow shader: " + program_.error();
        return false;
    }
    depth_ = NewTexture();
    glBindTexture(GL_TEXTURE_2D, depth_.get());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size_, size_, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_INT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    framebuffer_ = NewFramebuffer();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.get());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_.get(), 0);
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) error = "shadow map framebuffer incomplete";
    return complete;
}

void ShadowPass::Render(const std::vector<MeshItem>& meshes, MeshCache& meshCache, Vector3 focus,
                        Vector3 sunForward, float radius) {
    constexpr float kDepthRange = 300.f;
    Vector3 up = std::fabs(sunForward.y) > 0.99f ? Vector3::Forward() : Vector3::Up();
    Matrix4 lightView = Matrix4::View({}, engine::Quaternion::LookRotation(sunForward, up));
    Vector3 centre = lightView.TransformPoint(focus);
    float texel = 2 * radius / static_cast<float>(size_);
    centre.x = std::floor(centre.x / texel) * texel;
    centre.y = std::floor(centre.y / texel) * texel;
    lightView = Matrix4::Translation(-centre) * lightView;
    Matrix4 lightProjection =
        Matrix4::Ortho(-radius, radius, -radius, radius, -kDepthRange, kDepthRange);
    Matrix4 lightViewProjection = lightProjection * lightView;
    Matrix4 bias;
    for (int i = 0; i < 3; ++i) {
        bias.at(i, i) = 0.5f;
        bias.at(i, 3) = 0.5f;
    }
    bias.at(2, 3) = 0.5f - 0.0005f; // a little depth bias on top of the polygon offset
    shadowMatrix_ = bias * lightViewProjection;

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.get());
    glViewport(0, 0, size_, size_);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glDisable(GL_CULL_FACE); // open meshes (terrain, boards) cast from both sides
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(2.f, 4.f);
    program_.Use();
    program_.Set("uViewProjection", lightViewProjection);
    Frustum frustum(lightViewProjection);
    castersDrawn_ = 0;
    for (const MeshItem& item : meshes) {
        if (!CastsShadow(*item.renderer)) continue;
        const GpuMesh* gpu = meshCache.Get(*item.renderer->mesh);
        if (!gpu || !frustum.Intersects(WorldBox::FromLocal(gpu->bounds, item.model))) continue;
        program_.Set("uModel", item.model);
        gpu->Bind();
        for (const MeshChunk& chunk : gpu->chunks)
            if (gpu->chunks.size() == 1 ||
                frustum.Intersects(WorldBox::FromLocal(chunk.bounds, item.model)))
                gpu->DrawRange(chunk.firstIndex, chunk.indexCount);
        ++castersDrawn_;
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

} // namespace desktop

// Shadow map placement, caster drawing and upload. A 16-bit map is plenty for the 600 m depth
// span (9 mm steps).
#include "platform/desktop/ShadowPass.h"

#include <cmath>

namespace desktop {

using engine::Vector3;

// Chooses the shadow casters, draws them into a processor-side depth map around a focus point and
// uploads the changed texels to the next texture in a rotation. Draw also leaves behind the shadow
// matrix, the light volume and the casters' reaches, so Receives answers for the latest Draw and
// is false before the first. Init must come before Draw, which uses depth_ unchecked. A renderer
// without a material still casts.
bool CastsShadow(const engine::MeshRenderer& r) {
    if (!r.castShadows) return false;
    const engine::Material* m = r.material();
    return !m || (m->shader != "Glass" && m->shader != "Sky" && m->shader != "Unlit" &&
                  m->shader != "Terrain");
}

void ShadowPass::Init(int mapSize) {
    depth_ = std::make_unique<ShadowDepthMap>(mapSize);
    const float far[4] = {1, 1, 1, 1}; // outside the map nothing is shadowed
    for (Map& m : maps_) {
        m.texture = NewTexture();
        glBindTexture(GL_TEXTURE_2D, m.texture.get());
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        // Each texture starts from the cleared map, which agrees with its empty drawn region;
        // Upload relies on that to send only changes.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, mapSize, mapSize, 0,
                     GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT, depth_->depth().data());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_BORDER);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_BORDER);
        glTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_BORDER_COLOR, far);
        // Sampling now returns the result of a depth comparison, which sampler2DShadow requires,
        // and linear filtering can soften the edge between neighbouring texels.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    }
}

bool ShadowPass::Receives(const WorldBox& box) const {
    if (!volume_ || !volume_->Intersects(box)) return false;
    for (const WorldBox& r : reaches_) {
        // Two boxes overlap when their centres are no further apart than their summed half sizes
        // on all three axes. The test is coarse and may accept a box that no shadow touches.
        Vector3 d = box.center - r.center, e = box.extents + r.extents;
        if (std::fabs(d.x) <= e.x && std::fabs(d.y) <= e.y && std::fabs(d.z) <= e.z) return true;
    }
    return false;
}

void ShadowPass::Draw(const std::vector<MeshItem>& meshes, MeshCache& meshCache, Vector3 focus,
                      Vector3 sunForward, float radius) {
    constexpr float kDepthRange = 300.f;
    const int size = depth_->size();
    // The up vector must not be parallel to the view direction, so a nearly vertical sun uses
    // Forward.
    Vector3 up = std::fabs(sunForward.y) > 0.99f ? Vector3::Forward() : Vector3::Up();
    Matrix4 lightView = Matrix4::View({}, engine::Quaternion::LookRotation(sunForward, up));
    Vector3 centre = lightView.TransformPoint(focus);
    float texel = 2 * radius / static_cast<float>(size);
    // Snapping to whole texels stops shadow edges from crawling as the focus moves. With radius 30
    // and size 1024 a texel is 60 / 1024, about 0.059 units.
    centre.x = std::floor(centre.x / texel) * texel;
    centre.y = std::floor(centre.y / texel) * texel;
    lightView = Matrix4::Translation(-centre) * lightView;
    Matrix4 lightViewProjection =
        Matrix4::Ortho(-radius, radius, -radius, radius, -kDepthRange, kDepthRange) * lightView;
    Matrix4 toMap = depth_->ClipToMap() * lightViewProjection;
    Matrix4 toTexture;
    for (int i = 0; i < 3; ++i) {
        // Unlike toMap, which yields texels, this maps x and y to 0..1 as texture coordinates.
        toTexture.at(i, i) = 0.5f;
        toTexture.at(i, 3) = 0.5f;
    }
    shadowMatrix_ = toTexture * lightViewProjection;
    volume_.emplace(lightViewProjection);

    // Moving the box by half the shadow length and widening it by the same half covers everything
    // from the caster to the shadow's end. A length of 10 along x turns -e..e into -e..10+e.
    Vector3 sweep = sunForward.Normalized() * (kShadowLength * 0.5f);
    Vector3 sweepExtent{std::fabs(sweep.x), std::fabs(sweep.y), std::fabs(sweep.z)};
    depth_->Clear();
    reaches_.clear();
    for (const MeshItem& item : meshes) {
        if (!CastsShadow(*item.renderer)) continue;
        const GpuMesh* gpu = meshCache.Get(*item.renderer->mesh);
        if (!gpu) continue;
        WorldBox box = WorldBox::FromLocal(gpu->bounds, item.model);
        if (!volume_->Intersects(box)) continue;
        depth_->DrawMesh(*item.renderer->mesh, toMap * item.model);
        reaches_.push_back({box.center + sweep, box.extents + sweepExtent});
    }
    castersDrawn_ = static_cast<int>(reaches_.size());
    current_ = (current_ + 1) % kTextures;
    Upload(maps_[current_]);
}

void ShadowPass::Upload(Map& map) {
    // What was drawn now, and what this texture still holds from three frames ago.
    TexelRegion region = map.drawn.Union(depth_->drawn());
    // This must follow the union above, which needs the texture's previous region to erase old
    // shadows.
    map.drawn = depth_->drawn();
    if (region.empty()) return;
    const int size = depth_->size();
    glBindTexture(GL_TEXTURE_2D, map.texture.get());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // The source pointer starts inside full-width rows, so GL has to know their length. It is
    // reset afterwards because this is context state and would skew later uploads.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, size);
    glTexSubImage2D(GL_TEXTURE_2D, 0, region.x0, region.y0, region.x1 - region.x0,
                    region.y1 - region.y0, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT,
                    depth_->depth().data() + static_cast<size_t>(region.y0) * size + region.x0);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
}

} // namespace desktop

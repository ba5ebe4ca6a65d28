// Textures on the GPU: uploaded with mipmaps when first used and when their version changes,
// freed when the texture dies. Also the plain white texture that stands in for "none", and the
// two samplers (repeating for the world, clamped for the interface).
#pragma once

#include "platform/desktop/GlHandle.h"
#include "platform/desktop/GpuCache.h"
#include "platform/render/Texture2D.h"

namespace desktop {

class TextureCache {
public:
    TextureCache();

    // The texture's GL name, or the white one for null.
    GLuint Get(const engine::Texture2D* texture);
    GLuint white() const { return white_.get(); }
    GLuint worldSampler() const { return worldSampler_.get(); }
    GLuint interfaceSampler() const { return interfaceSampler_.get(); }
    void Sweep() { cache_.Sweep(); }
    size_t size() const { return cache_.size(); }

private:
    struct GpuTexture {
        GlTexture id;
        int width = 0, height = 0;
    };
    GpuCache<GpuTexture> cache_;
    GlTexture white_;
    GlSampler worldSampler_, interfaceSampler_;
};

} // namespace desktop

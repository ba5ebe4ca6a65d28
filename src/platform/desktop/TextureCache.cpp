// Texture upload. Texture2D rows run bottom to top, as OpenGL's do, so they go up unflipped.
#include "platform/desktop/TextureCache.h"

namespace desktop {

TextureCache::TextureCache() {
    white_ = NewTexture();
    const uint8_t pixel[4] = {255, 255, 255, 255};
    glBindTexture(GL_TEXTURE_2D, white_.get());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    // Level 0 is the whole chain here, so the world sampler's mipmap filter has no further level
    // to look for.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);

    // A bound sampler object overrides the texture's own filter and wrap settings, so one texture
    // can serve both the world and the interface.
    worldSampler_ = NewSampler();
    glSamplerParameteri(worldSampler_.get(), GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glSamplerParameteri(worldSampler_.get(), GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glSamplerParameteri(worldSampler_.get(), GL_TEXTURE_WRAP_S, GL_REPEAT);
    glSamplerParameteri(worldSampler_.get(), GL_TEXTURE_WRAP_T, GL_REPEAT);

    interfaceSampler_ = NewSampler();
    glSamplerParameteri(interfaceSampler_.get(), GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glSamplerParameteri(interfaceSampler_.get(), GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glSamplerParameteri(interfaceSampler_.get(), GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(interfaceSampler_.get(), GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

GLuint TextureCache::Get(const engine::Texture2D* texture) {
    if (!texture) return white_.get();
    auto& entry = cache_.For(*texture);
    GpuTexture& gpu = entry.gpu;
    // An unchanged texture returns before any GL call. The upload path below leaves the texture
    // bound to the active unit, so callers should bind what they need after Get, not before.
    if (entry.version == texture->version()) return gpu.id.get();
    if (!gpu.id) gpu.id = NewTexture();
    glBindTexture(GL_TEXTURE_2D, gpu.id.get());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Same size: the existing storage is overwritten. Going from 64x64 to 128x64 takes the other
    // branch, which allocates anew under the same GL name.
    if (gpu.width == texture->width() && gpu.height == texture->height()) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, gpu.width, gpu.height, GL_RGBA, GL_UNSIGNED_BYTE,
                        texture->pixels().data());
    } else {
        gpu.width = texture->width();
        gpu.height = texture->height();
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, gpu.width, gpu.height, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, texture->pixels().data());
    }
    // Both branches write level 0 only, so the smaller levels must be rebuilt or they would show
    // the old pixels.
    glGenerateMipmap(GL_TEXTURE_2D);
    entry.version = texture->version();
    return gpu.id.get();
}

} // namespace desktop

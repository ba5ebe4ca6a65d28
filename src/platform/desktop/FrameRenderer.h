// One drawn frame: black bars, the world through the current camera (graded when the camera
// asks for it), then the interface on top; skipped when nothing in it changed. Owns the GPU caches,
// which it sweeps each frame so dead assets free their GPU copies. Needs a current GL context.
#pragma once

#include "platform/desktop/FontAtlas.h"
#include "platform/desktop/MeshCache.h"
#include "platform/desktop/PostEffects.h"
#include "platform/desktop/QuadRenderer.h"
#include "platform/desktop/SceneRenderer.h"
#include "platform/desktop/TextureCache.h"
#include "platform/desktop/UiRenderer.h"
#include "platform/engine/Engine.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace desktop {

class FrameRenderer {
public:
    FrameRenderer(engine::Engine& engine, const UiPointer* pointer);
    ~FrameRenderer();
    // Shaders and targets; false with the reason when the GL driver refuses them.
    bool Init(std::string& error);

    // Draws the frame unless it would show exactly what the last one drawn showed (then the
    // window still holds it); `force` draws all the same. True when it drew.
    bool Render(int drawableWidth, int drawableHeight, bool force = false);
    // The next Render draws whatever it shows (the window lost its picture: exposed, resized).
    void Invalidate() { drawnSignature_.reset(); }
    // The game area of the frame just drawn (before the swap), rows bottom to top.
    std::shared_ptr<engine::Texture2D> ReadBack() const;

    const Viewport& viewport() const { return viewport_; }
    const RenderStats& stats() const { return scene_->stats(); }
    MeshCache& meshCache() { return meshes_; }
    TextureCache& textureCache() { return *textures_; }
    // Quality levels below "Medium" draw without the sun's shadow.
    static constexpr int kShadowQuality = 2;

private:
    engine::Engine& engine_;
    std::unique_ptr<FontFace> face_;
    std::unique_ptr<FontAtlas> atlas_;
    MeshCache meshes_;
    std::unique_ptr<TextureCache> textures_;
    QuadRenderer quads_;
    std::unique_ptr<SceneRenderer> scene_;
    PostEffects post_;
    std::unique_ptr<UiRenderer> ui_;
    const UiPointer* pointer_;
    Viewport viewport_;
    std::optional<uint64_t> drawnSignature_; // of the frame the window shows
    bool shaderErrorLogged_ = false;
};

} // namespace desktop

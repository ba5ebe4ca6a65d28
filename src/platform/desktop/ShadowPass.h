// The sun's shadow: a depth map rendered from the sun over a square around the area in front
// of the camera, its centre snapped to whole texels so shadow edges do not crawl.
//
// The software rasteriser works through its queue in order, so sampling a map drawn in the
// same frame would make the frame wait for the whole previous frame to finish rasterising.
// Instead each frame draws the map the next frame samples, with every caster moved ahead by
// the motion it made since the last frame, so the shadow stays under a moving car. The maps
// are drawn in the window's side context (its own queue) and kept in a ring of three, so a map
// is never redrawn while a frame still in flight reads it.
//
// Only surfaces that a caster's shadow can reach (its box swept along the sun) sample the map;
// the rest of the world is drawn without paying for it.
#pragma once

#include "platform/desktop/Frustum.h"
#include "platform/desktop/GlHandle.h"
#include "platform/desktop/MeshCache.h"
#include "platform/desktop/SceneGather.h"
#include "platform/desktop/ShaderProgram.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace desktop {

// Switches between the main context (false) and the side context (true); false when there is
// no side context.
using ContextSwitch = std::function<bool(bool side)>;

class ShadowPass {
public:
    ~ShadowPass();
    // Without a side context the maps are drawn in the main one (correct, only slower).
    bool Init(int mapSize, const ContextSwitch& contexts, std::string& error);

    // Start of a frame: the map the last frame drew becomes the one this frame samples.
    void BeginFrame() { ready_ = pending_; }
    // The map this frame samples, if the last frame drew one.
    bool ready() const { return ready_ >= 0; }
    // Whether a caster's shadow may fall on a box, in the map this frame samples.
    bool Receives(const WorldBox& box) const;
    // Before the first draw that samples the map: waits until it is drawn (it normally is).
    void WaitUntilReady();
    GLuint readyTexture() const;
    // World position to map coordinates and depth (0..1) of the map this frame samples.
    const Matrix4& readyMatrix() const;

    // Draws the map for the next frame: `radius` metres around `focus` seen along `sunForward`,
    // with the casters among `meshes` moved one frame ahead. Best sent before the frame's own
    // drawing, so the rasteriser has it done by the time the next frame samples it.
    void DrawNext(const std::vector<MeshItem>& meshes, MeshCache& meshCache, engine::Vector3 focus,
                  engine::Vector3 sunForward, float radius);
    // Forgets the maps drawn so far (shadows were off this frame).
    void Reset() { ready_ = pending_ = -1; }
    int castersDrawn() const { return castersDrawn_; }

    static constexpr float kShadowLength = 25.f; // metres a shadow may reach from its caster
    static constexpr int kMaps = 3;

private:
    struct Map {
        GlTexture depth;
        GLuint framebuffer = 0;
        GLsync drawn = nullptr;
        Matrix4 shadowMatrix;
        std::optional<Frustum> volume;
        std::vector<WorldBox> reaches; // casters' boxes swept along the sun
    };
    struct Caster {
        const GpuMesh* mesh;
        Matrix4 model; // where it will be next frame
    };
    Matrix4 Place(Map& map, engine::Vector3 focus, engine::Vector3 sunForward, float radius);
    void DrawCasters(const Map& map, const Matrix4& lightViewProjection,
                     const std::vector<Caster>& casters);

    int size_ = 0;
    std::array<Map, kMaps> maps_;
    int ready_ = -1, pending_ = -1, next_ = 0;
    ShaderProgram program_;
    // Per-context objects are plain names in the side context: they go with that context.
    GLuint vertexArray_ = 0;
    std::vector<GlFramebuffer> ownFramebuffers_;
    GlVertexArray ownVertexArray_;
    ContextSwitch contexts_;
    bool side_ = false;
    std::unordered_map<const engine::MeshRenderer*, Matrix4> lastModels_;
    int castersDrawn_ = 0;
};

// Whether a renderer casts into the shadow map. Glass, sky and unlit surfaces do not; nor does
// terrain: its self-shadowing on gentle hills is not worth filling the whole map every frame
// on a software rasteriser. Terrain still receives the shadows of everything else.
bool CastsShadow(const engine::MeshRenderer& renderer);

// Where an object moving from `last` to `now` will be one frame later; a jump of more than
// `maxStep` metres (a teleport) is not carried on.
Matrix4 PredictNextFrame(const Matrix4& last, const Matrix4& now, float maxStep = 3.f);

} // namespace desktop

// The sun's depth map drawn by the processor: the shadow casters (cars, props) cover a few
// thousand texels, which the processor draws in well under a millisecond, and a texture that is
// only ever uploaded can be sampled at once, where one drawn by the software rasteriser would
// first make the frame wait for the whole previous frame to finish. GL-free.
#pragma once

#include "platform/desktop/Matrix4.h"
#include "platform/render/Mesh.h"

#include <cstdint>
#include <vector>

namespace desktop {

struct TexelRegion {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0; // [x0, x1) x [y0, y1)
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    TexelRegion Union(const TexelRegion& o) const;
};

class ShadowDepthMap {
public:
    static constexpr uint16_t kFar = 0xFFFF;

    explicit ShadowDepthMap(int size);
    int size() const { return size_; }
    const std::vector<uint16_t>& depth() const { return depth_; } // rows from y = 0
    // What the draws since the last Clear touched.
    const TexelRegion& drawn() const { return drawn_; }

    // Back to the far plane everywhere (only the drawn part needs it).
    void Clear();
    // A triangle in map space: x, y in texels, z the depth 0..1 (0 nearest the sun). Both
    // windings draw; depth is pushed back by the slope, as a polygon offset does, so a
    // surface does not shadow itself.
    void DrawTriangle(engine::Vector3 a, engine::Vector3 b, engine::Vector3 c);
    // Every triangle of `mesh` moved into map space by `toMap`.
    void DrawMesh(const engine::Mesh& mesh, const Matrix4& toMap);

    // From the light's clip space (x, y, z in -1..1) to map space.
    Matrix4 ClipToMap() const;

private:
    int size_;
    std::vector<uint16_t> depth_;
    TexelRegion drawn_;
};

} // namespace desktop

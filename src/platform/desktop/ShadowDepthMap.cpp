// Half-space triangle filling with the depth kept nearest the sun.
#include "platform/desktop/ShadowDepthMap.h"

#include <algorithm>
#include <cmath>

namespace desktop {

using engine::Vector3;

// Draws triangles into a 16-bit depth array on the processor, keeping the smallest depth at each
// texel. DrawMesh moves vertices into map space and passes triangles to DrawTriangle, which grows
// drawn_ by the box it worked in. Clear resets only that region, so whatever writes depth_ must
// also be counted in drawn_. Union skips empty regions, as otherwise the default box at 0,0 would
// stretch the result to the corner.
TexelRegion TexelRegion::Union(const TexelRegion& o) const {
    if (empty()) return o;
    if (o.empty()) return *this;
    return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
}

ShadowDepthMap::ShadowDepthMap(int size)
    : size_(size), depth_(static_cast<size_t>(size) * size, kFar) {}

void ShadowDepthMap::Clear() {
    for (int y = drawn_.y0; y < drawn_.y1; ++y)
        std::fill_n(&depth_[static_cast<size_t>(y) * size_ + drawn_.x0], drawn_.x1 - drawn_.x0,
                    kFar);
    drawn_ = {};
}

// With a size of 1024, x = 0.5 in clip space becomes 0.5 * 512 + 512 = 768 texels.
Matrix4 ShadowDepthMap::ClipToMap() const {
    Matrix4 m;
    float half = static_cast<float>(size_) * 0.5f;
    m.at(0, 0) = half, m.at(0, 3) = half;
    m.at(1, 1) = half, m.at(1, 3) = half;
    m.at(2, 2) = 0.5f, m.at(2, 3) = 0.5f;
    return m;
}

void ShadowDepthMap::DrawTriangle(Vector3 a, Vector3 b, Vector3 c) {
    float area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    // This is twice the signed area; a near-zero value would blow up the slope divisions below.
    if (std::fabs(area) < 1e-9f) return;
    int x0 = std::max(0, static_cast<int>(std::floor(std::min({a.x, b.x, c.x}))));
    int y0 = std::max(0, static_cast<int>(std::floor(std::min({a.y, b.y, c.y}))));
    int x1 = std::min(size_, static_cast<int>(std::ceil(std::max({a.x, b.x, c.x}))) + 1);
    int y1 = std::min(size_, static_cast<int>(std::ceil(std::max({a.y, b.y, c.y}))) + 1);
    if (x0 >= x1 || y0 >= y1) return;

    // Depth as a plane over the map, and the offset its slope asks for.
    float dzdx = ((b.z - a.z) * (c.y - a.y) - (c.z - a.z) * (b.y - a.y)) / area;
    float dzdy = ((c.z - a.z) * (b.x - a.x) - (b.z - a.z) * (c.x - a.x)) / area;
    constexpr float kSlopeFactor = 2.f, kUnits = 12.f / 65535.f;
    // Two texels' worth of the steeper slope plus 12 steps of the 16-bit range.
    float offset = kSlopeFactor * std::max(std::fabs(dzdx), std::fabs(dzdy)) + kUnits;

    // Edge functions stepped across each row, with the sign that makes the inside positive.
    float sign = area > 0 ? 1.f : -1.f;
    struct Edge {
        float dx, dy, start; // value at (x0 + 0.5, y) is start + dy * row; per pixel +dx
    };
    auto edge = [&](Vector3 p, Vector3 q) {
        float px = static_cast<float>(x0) + 0.5f, py = static_cast<float>(y0) + 0.5f;
        return Edge{-(q.y - p.y) * sign, (q.x - p.x) * sign,
                    ((q.x - p.x) * (py - p.y) - (q.y - p.y) * (px - p.x)) * sign};
    };
    const Edge e0 = edge(b, c), e1 = edge(c, a), e2 = edge(a, b);
    bool any = false;
    for (int y = y0; y < y1; ++y) {
        float row = static_cast<float>(y - y0);
        float w0 = e0.start + e0.dy * row, w1 = e1.start + e1.dy * row, w2 = e2.start + e2.dy * row;
        float z = a.z + dzdx * (static_cast<float>(x0) + 0.5f - a.x) +
                  dzdy * (static_cast<float>(y) + 0.5f - a.y) + offset;
        uint16_t* depth = &depth_[static_cast<size_t>(y) * size_];
        bool inside = false;
        for (int x = x0; x < x1; ++x, w0 += e0.dx, w1 += e1.dx, w2 += e2.dx, z += dzdx) {
            // A centre exactly on an edge counts as inside, so triangles sharing an edge leave no
            // gap between them.
            if (w0 < 0 || w1 < 0 || w2 < 0) {
                if (inside) break; // a triangle's row is one run
                continue;
            }
            inside = true;
            // Clamping prevents wrap-around in 16 bits. A depth of 1 or more becomes 65535, which
            // is not below kFar and so leaves a cleared texel as it was.
            auto d = static_cast<uint16_t>(std::clamp(z, 0.f, 1.f) * 65535.f);
            if (d < depth[x]) depth[x] = d;
        }
        any = any || inside;
    }
    if (any) drawn_ = drawn_.Union({x0, y0, x1, y1});
}

void ShadowDepthMap::DrawMesh(const engine::Mesh& mesh, const Matrix4& toMap) {
    std::vector<Vector3> moved(mesh.vertices.size());
    for (size_t i = 0; i < moved.size(); ++i)
        moved[i] = toMap.TransformPoint(mesh.vertices[i]);
    const auto& t = mesh.triangles;
    // An incomplete last triple is ignored, and a triangle with an index past the vertices is
    // skipped.
    for (size_t i = 0; i + 2 < t.size(); i += 3)
        if (t[i] < moved.size() && t[i + 1] < moved.size() && t[i + 2] < moved.size())
            DrawTriangle(moved[t[i]], moved[t[i + 1]], moved[t[i + 2]]);
}

} // namespace desktop

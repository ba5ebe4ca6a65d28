// Surface patches: where a point lies across and along the strip, and registration.
#include "platform/physics/SurfacePatch.h"

#include "platform/engine/Engine.h"
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Lays a path out as a strip on the ground plane and rates how strongly a world point feels it,
// from 0 to 1. WeightAt first calls Place, which rebuilds the cached points, running lengths and
// bounds only when path or halfWidth differ from the copies it last used. OnEnable spoils those
// copies, so the next query places the strip anew.
KES_REFLECT(SurfacePatch) {
    t.Field("path", &SurfacePatch::path);
    t.Field("halfWidth", &SurfacePatch::halfWidth);
    t.Field("edgeMetres", &SurfacePatch::edgeMetres);
    t.Field("grip", &SurfacePatch::grip);
    t.Field("rollingResistance", &SurfacePatch::rollingResistance);
    t.Field("ploughDrag", &SurfacePatch::ploughDrag);
    t.Field("hasWater", &SurfacePatch::hasWater);
    t.Field("waterLevel", &SurfacePatch::waterLevel);
}

void SurfacePatch::Place() const {
    if (placedFrom_ == path && placedHalfWidth_ == halfWidth) return;
    placedFrom_ = path;
    placedHalfWidth_ = halfWidth;
    placed_.clear();
    along_.clear();
    float run = 0;
    for (const Vector3& p : path) {
        Vector3 w = transform().TransformPoint(p);
        Vector2 q{w.x, w.z};
        if (!placed_.empty()) run += (q - placed_.back()).Length();
        placed_.push_back(q);
        along_.push_back(run);
    }
    min_ = {1e30f, 1e30f};
    max_ = {-1e30f, -1e30f};
    for (const Vector2& q : placed_) {
        // Widening each point by halfWidth makes a box that encloses the whole strip, so WeightAt
        // can reject far points before walking the segments.
        min_ = {std::min(min_.x, q.x - halfWidth), std::min(min_.y, q.y - halfWidth)};
        max_ = {std::max(max_.x, q.x + halfWidth), std::max(max_.y, q.y + halfWidth)};
    }
}

float SurfacePatch::WeightAt(Vector3 worldPoint) const {
    Place();
    const Vector2 p{worldPoint.x, worldPoint.z};
    if (placed_.size() < 2 || p.x < min_.x || p.y < min_.y || p.x > max_.x || p.y > max_.y)
        return 0;
    // The nearest point of the path: how far across, and how far along.
    float across = 1e30f, at = 0;
    for (size_t i = 0; i + 1 < placed_.size(); ++i) {
        Vector2 a = placed_[i], d = placed_[i + 1] - a;
        float length2 = d.x * d.x + d.y * d.y;
        // Two equal neighbouring points make a segment of no length; t = 0 then measures to that
        // point instead of dividing by zero.
        float t = length2 > 0 ? ((p.x - a.x) * d.x + (p.y - a.y) * d.y) / length2 : 0;
        t = std::clamp(t, 0.f, 1.f);
        float distance = (p - (a + d * t)).Length();
        if (distance < across) across = distance, at = along_[i] + (along_[i + 1] - along_[i]) * t;
    }
    const float edge = std::max(edgeMetres, 1e-3f);
    // With halfWidth 4 and edge 1.5, a point 3.25 from the path gets 0.5. Beyond the side this
    // turns negative and clamps to 0.
    float side = (halfWidth - across) / edge;
    // A point past either end projects onto that end, where this distance is 0, so the strip has
    // no rounded caps.
    float ends = std::min(at, along_.back() - at) / edge;
    return std::clamp(std::min(side, ends), 0.f, 1.f);
}

void SurfacePatch::OnEnable() {
    placedFrom_.clear(); // taken anew where the object now stands
    placedHalfWidth_ = -1;
    engine().Service<PhysicsWorld>().Add(*this);
}

void SurfacePatch::OnDisable() {
    if (world_) world_->Remove(*this);
}

void SurfacePatch::OnDestroy() {
    OnDisable();
}

} // namespace engine

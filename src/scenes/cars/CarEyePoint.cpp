// The eye from the body's side outlines: a seat in the cabin glass, then forward (over the
// bonnet on a long-nosed car) until the look down past the body's top edge is steep enough.
#include "scenes/cars/CarEyePoint.h"

#include "platform/vehicle/VehicleCamera.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace scenes {

using engine::Vector2;
using engine::Vector3;

namespace {

constexpr float kHeadHeight = 0.6f; // of the side glass, up from its lowest corner
constexpr float kSeatBack = 0.35f;  // of the glass's length at that height, back from the front
constexpr float kSampleM = 0.05f;   // between the points taken along the body's outlines
constexpr float kStepM = 0.02f;     // each move forward

// Head height and the spot behind the windscreen, in recipe shares, from the first glass block
// whose outline crosses that height; none for a body without one.
std::optional<Vector3> Seat(const CarRecipe& recipe) {
    for (const BodyBlock& block : recipe.blocks) {
        if (block.skin != Skin::Glass || block.side.size() < 3) continue;
        float low = 1e9f, high = -1e9f;
        for (Vector2 p : block.side)
            low = std::min(low, p.y), high = std::max(high, p.y);
        const float y = low + kHeadHeight * (high - low);
        // Where the outline crosses that height: the windscreen in front, the rear glass behind.
        float front = -1e9f, rear = 1e9f;
        for (size_t i = 0; i < block.side.size(); ++i) {
            Vector2 p = block.side[i], q = block.side[(i + 1) % block.side.size()];
            if ((p.y - y) * (q.y - y) > 0 || p.y == q.y) continue;
            float z = p.x + (q.x - p.x) * (y - p.y) / (q.y - p.y);
            front = std::max(front, z), rear = std::min(rear, z);
        }
        if (front < rear) continue;
        float halfWidth =
            block.widthLow + (block.widthHigh - block.widthLow) * (y - low) / (high - low);
        return Vector3{-0.45f * halfWidth, y, front - kSeatBack * (front - rear)};
    }
    return std::nullopt;
}

// The painted and trimmed blocks' outlines seen from the side, as (z, y) points in metres.
std::vector<Vector2> Outlines(const CarRecipe& recipe, const CarAnchors& a) {
    std::vector<Vector2> points;
    for (const BodyBlock& block : recipe.blocks) {
        if (block.skin != Skin::Paint && block.skin != Skin::Trim) continue;
        for (size_t i = 0; i < block.side.size(); ++i) {
            Vector3 p = a.At({0, block.side[i].y, block.side[i].x});
            const Vector2 next = block.side[(i + 1) % block.side.size()];
            Vector3 q = a.At({0, next.y, next.x});
            const int n = std::max(1, static_cast<int>(std::ceil((q - p).Length() / kSampleM)));
            for (int k = 0; k < n; ++k) {
                Vector3 s = p + (q - p) * (static_cast<float>(k) / n);
                points.push_back({s.z, s.y});
            }
        }
    }
    return points;
}

// How steeply (drop per metre ahead) the eye must look down to see past the body's top edge.
float SlopeOverTheBody(Vector2 eye, const std::vector<Vector2>& points) {
    float slope = std::numeric_limits<float>::max();
    for (Vector2 p : points)
        if (p.x > eye.x && p.y < eye.y) slope = std::min(slope, (eye.y - p.y) / (p.x - eye.x));
    return slope;
}

} // namespace

Vector3 CarEyePoint(const CarRecipe& recipe, const CarAnchors& a) {
    std::optional<Vector3> seat = Seat(recipe);
    if (!seat) return a.At({-0.4f, 0.8f, 0.1f});
    Vector3 eye = a.At(*seat);
    const std::vector<Vector2> points = Outlines(recipe, a);
    const float halfView =
        0.5f * vehicle::VehicleCamera::kFirstPersonFieldOfView * engine::kDeg2Rad;
    const float needed = (1 - 2 * kBonnetShare) * std::tan(halfView);
    float nose = eye.z;
    for (Vector2 p : points)
        nose = std::max(nose, p.x);
    while (eye.z < nose && SlopeOverTheBody({eye.z, eye.y}, points) < needed)
        eye.z += kStepM;
    return eye;
}

} // namespace scenes

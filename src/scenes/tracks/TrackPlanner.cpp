// Track planning: a seeded walk of bends whose curvature eases in and out, turning home before
// it runs off the map; attempts that leave the map or come back near themselves are redrawn.
#include "scenes/tracks/TrackPlanner.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace scenes {

using engine::Vector2;

namespace {

float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

class Draw {
public:
    explicit Draw(uint32_t seed) : rng_(seed) {}
    float Range(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng_); }
    bool Chance(float p) { return Range(0, 1) < p; }

private:
    std::mt19937 rng_;
};

// How close the line comes to itself, over points more than a clearance apart along it. Stops
// looking once it is below `enough`: a line that close is redrawn anyway.
float SelfClearance(const std::vector<Vector2>& points, float step, float enough) {
    const size_t skip = static_cast<size_t>(std::ceil(kTrackClearanceMetres * 2.5f / step));
    float nearest = 1e9f;
    for (size_t i = 0; i < points.size(); ++i)
        for (size_t j = i + skip; j < points.size(); ++j) {
            nearest = std::min(nearest, (points[i] - points[j]).Length());
            if (nearest < enough) return nearest;
        }
    return nearest;
}

bool Walk(Draw& draw, const LayoutDesign& layout, const RoadDesign& road, float bound, float step,
          std::vector<Vector2>& out) {
    out.clear();
    Vector2 p{draw.Range(-0.7f * bound, 0.7f * bound), draw.Range(-0.7f * bound, 0.7f * bound)};
    float heading = draw.Range(0, 2 * engine::kPi);
    float curvature = 0;
    out.push_back(p);
    float remaining = layout.lengthMetres;
    bool first = true;
    while (remaining > 0) {
        float length = std::min(remaining, draw.Range(road.minSegment, road.maxSegment));
        float target = 0;
        // The start runs straight for a little, so the car leaves its grid in line.
        if (!first && !draw.Chance(road.straightChance)) {
            float radius = draw.Range(road.minRadius, road.maxRadius);
            target = (draw.Chance(0.5f) ? 1.f : -1.f) / radius;
        }
        Vector2 dir{std::sin(heading), std::cos(heading)};
        Vector2 ahead = p + dir * 90.f;
        if (std::max(std::fabs(ahead.x), std::fabs(ahead.y)) > 0.7f * bound) {
            // Turn towards the middle of the map, firmly.
            float side = Cross(dir, Vector2{-p.x, -p.y}) > 0 ? -1.f : 1.f;
            target = side / draw.Range(road.minRadius, road.minRadius * 1.6f);
        }
        first = false;
        const float ease = 0.35f * length;
        float done = 0;
        const float startCurvature = curvature;
        while (done < length) {
            done += step;
            float t = std::min(1.f, done / std::max(ease, step));
            curvature = startCurvature + (target - startCurvature) * t;
            heading += curvature * step;
            p = p + Vector2{std::sin(heading), std::cos(heading)} * step;
            if (std::max(std::fabs(p.x), std::fabs(p.y)) > bound) return false;
            out.push_back(p);
        }
        remaining -= length;
    }
    return true;
}

} // namespace

Vector2 TrackLine::At(float distance) const {
    if (points.size() < 2) return points.empty() ? Vector2{} : points[0];
    float f = std::clamp(distance / step, 0.f, static_cast<float>(points.size() - 1));
    size_t i = std::min(static_cast<size_t>(f), points.size() - 2);
    float t = f - static_cast<float>(i);
    return points[i] + (points[i + 1] - points[i]) * t;
}

Vector2 TrackLine::DirectionAt(float distance) const {
    Vector2 a = At(distance - step), b = At(distance + step);
    Vector2 d = b - a;
    float l = d.Length();
    return l > 1e-6f ? d * (1.f / l) : Vector2{0, 1};
}

TrackLine PlanTrack(const LayoutDesign& layout, const RoadDesign& road, float halfSize,
                    float margin) {
    TrackLine line;
    line.kind = layout.kind;
    line.halfWidth = road.halfWidth;
    const float bound = halfSize - margin;
    std::vector<Vector2> points, best;
    float bestClearance = -1;
    for (uint32_t attempt = 0; attempt < 600; ++attempt) {
        Draw draw(layout.seed * 7919u + attempt);
        if (!Walk(draw, layout, road, bound, line.step, points)) continue;
        float clearance = SelfClearance(points, line.step, kTrackClearanceMetres);
        if (clearance >= kTrackClearanceMetres) {
            line.points = std::move(points);
            return line;
        }
        if (clearance > bestClearance) bestClearance = clearance, best = points;
    }
    line.points = std::move(best); // the least crowded one: still a road from start to finish
    return line;
}

} // namespace scenes

// Placing designed stretches on a road, and their shape along it.
#include "scenes/tracks/TrackFeatures.h"

#include <algorithm>
#include <cmath>

namespace scenes {

namespace {

// Clear road after the start gantry and before the finish, metres.
constexpr float kAfterStartMetres = 50, kBeforeFinishMetres = 30;
// A gate stays this far from a stretch's ends.
constexpr float kGateClearMetres = 12;
// Candidate starts this far apart.
constexpr float kTryEveryMetres = 5;
// The share of a stretch's length over which it eases in at each end; its middle is level.
constexpr float kRampShare = 0.35f;
constexpr float kCrestRampShare = 0.5f; // a crest has no level top

float SmoothStep(float t) {
    t = std::clamp(t, 0.f, 1.f);
    return t * t * (3 - 2 * t);
}

// How sharply the road bends over a stretch at its worst, radians per metre.
float WorstBend(const TrackLine& line, float from, float to) {
    float worst = 0;
    constexpr float kStep = 4;
    for (float s = from; s + kStep <= to; s += kStep) {
        engine::Vector2 a = line.DirectionAt(s), b = line.DirectionAt(s + kStep);
        float turn = std::atan2(a.x * b.y - a.y * b.x, a.x * b.x + a.y * b.y);
        worst = std::max(worst, std::fabs(turn) / kStep);
    }
    return worst;
}

} // namespace

float TrackFeature::Weight(float along) const {
    const float length = std::max(design.lengthMetres, 1.f);
    const float u = (along - startMetres) / length;
    if (u <= 0 || u >= 1) return 0;
    const float ramp = design.kind == "crest" ? kCrestRampShare : kRampShare;
    return SmoothStep(std::min(u, 1 - u) / ramp);
}

void PlaceFeatures(TrackLine& line, const LayoutDesign& layout, const RoadDesign& road,
                   int checkpoints) {
    line.features.clear();
    std::vector<const FeatureDesign*> wanted;
    for (const std::string& kind : layout.features)
        if (auto it = road.features.find(kind); it != road.features.end())
            wanted.push_back(&it->second);
    if (wanted.empty()) return;
    const float length = line.length();
    std::vector<float> gates;
    for (int i = 0; i < checkpoints; ++i)
        gates.push_back(CheckpointMetres(length, i, checkpoints));
    gates.push_back(length);

    const float first = kAfterStartMetres, last = length - kBeforeFinishMetres;
    const float share = (last - first) / static_cast<float>(wanted.size());
    for (size_t k = 0; k < wanted.size(); ++k) {
        const FeatureDesign& design = *wanted[k];
        const float lo = first + share * static_cast<float>(k);
        const float hi = lo + share - design.lengthMetres;
        const bool passesGates = design.kind == "climb";
        float best = -1, bestBend = 1e9f;
        for (float s = lo; s <= hi; s += kTryEveryMetres) {
            const float end = s + design.lengthMetres;
            bool blocked = !passesGates && std::any_of(gates.begin(), gates.end(), [&](float g) {
                return g > s - kGateClearMetres && g < end + kGateClearMetres;
            });
            if (blocked) continue;
            float bend = WorstBend(line, s, end);
            if (bend < bestBend) best = s, bestBend = bend;
        }
        if (best >= 0) line.features.push_back({design, best});
    }
}

} // namespace scenes

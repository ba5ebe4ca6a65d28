// Heights from sums of seeded waves, with the roads stamped in as distance fields.
#include "scenes/tracks/MapGround.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace scenes {

using engine::Vector2;
using engine::Vector3;

namespace {

struct Wave {
    float dx, dz, frequency, phase, amplitude;
    float At(float x, float z) const {
        return amplitude * std::sin((dx * x + dz * z) * frequency + phase);
    }
};

// A few waves of random direction and wavelength in a range; their amplitudes add up to
// about `height` from trough to crest.
std::vector<Wave> Waves(std::mt19937& rng, int count, float minWavelength, float maxWavelength,
                        float height) {
    std::uniform_real_distribution<float> unit(0, 1);
    std::vector<Wave> waves;
    for (int i = 0; i < count; ++i) {
        float angle = unit(rng) * 2 * engine::kPi;
        float wavelength = minWavelength + (maxWavelength - minWavelength) * unit(rng);
        waves.push_back({std::cos(angle), std::sin(angle), 2 * engine::kPi / wavelength,
                         unit(rng) * 2 * engine::kPi, height / (2.f * count)});
    }
    return waves;
}

float Sum(const std::vector<Wave>& waves, float x, float z) {
    float h = 0;
    for (const Wave& w : waves)
        h += w.At(x, z);
    return h;
}

float SmoothStep(float t) {
    t = std::clamp(t, 0.f, 1.f);
    return t * t * (3 - 2 * t);
}

// Width of the band over which a road's shape blends into the wild ground.
constexpr float kBlendMetres = 12;
// The road shape reaches this far past the road's edge, so the ribbon never dips under it.
constexpr float kShoulderMetres = 2.5f;
// Past the blend the ground grows rougher over this much more, to its full roughness: a car
// that slides off the road can get back, a short cut across country is a hard crawl.
constexpr float kWildeningMetres = 30;

// The designed stretches' shapes at each sample: how far they raise it (or sink it), and how
// even they keep a road's own humps there (a ford's bed is even, so its water stands evenly).
struct FeatureField {
    std::vector<float> rise, calm;
};

FeatureField StampFeatures(const std::vector<TrackLine>& tracks, int n, float spacing, float half) {
    const size_t count = static_cast<size_t>(n) * n;
    FeatureField field{std::vector<float>(count, 0.f), std::vector<float>(count, 0.f)};
    std::vector<float> nearest(count, 1e9f), along(count, 0.f);
    std::vector<size_t> touched;
    for (const TrackLine& track : tracks)
        for (const TrackFeature& f : track.features) {
            const float reach = f.design.spreadMetres + f.design.fadeMetres;
            const int cells = static_cast<int>(std::ceil(reach / spacing));
            touched.clear();
            // Each sample takes the shape at the nearest point of the stretch's centre line.
            for (float s = f.startMetres; s <= f.endMetres(); s += track.step) {
                const Vector2 p = track.At(s);
                int cx = static_cast<int>(std::lround((p.x + half) / spacing));
                int cz = static_cast<int>(std::lround((p.y + half) / spacing));
                for (int z = std::max(0, cz - cells); z <= std::min(n - 1, cz + cells); ++z)
                    for (int x = std::max(0, cx - cells); x <= std::min(n - 1, cx + cells); ++x) {
                        float d = (Vector2{x * spacing - half, z * spacing - half} - p).Length();
                        size_t i = static_cast<size_t>(z) * n + x;
                        if (d >= reach || d >= nearest[i]) continue;
                        if (nearest[i] > 1e8f) touched.push_back(i);
                        nearest[i] = d;
                        along[i] = s;
                    }
            }
            for (size_t i : touched) {
                float beside = 1 - SmoothStep((nearest[i] - f.design.spreadMetres) /
                                              std::max(f.design.fadeMetres, 0.1f));
                field.rise[i] += f.Rise(along[i]) * beside;
                if (f.design.HasWater())
                    field.calm[i] = std::max(field.calm[i], f.Weight(along[i]) * beside);
                nearest[i] = 1e9f;
            }
        }
    return field;
}

} // namespace

MapGround::MapGround(const MapDesign& design, const std::vector<TrackLine>& tracks)
    : n_(std::max(design.terrain.samples, 2)), spacing_(design.terrain.spacing),
      half_((n_ - 1) * spacing_ * 0.5f) {
    const TerrainDesign& t = design.terrain;
    std::mt19937 rng(design.seed);
    const std::vector<Wave> hills = Waves(rng, 5, 220, 520, t.hillHeight);
    const std::vector<Wave> knolls = Waves(rng, 4, 38, 90, t.detailHeight);
    const std::vector<Wave> rough = Waves(rng, 3, 9, 16, t.roughHeight);
    const std::vector<Wave> rim = Waves(rng, 3, 90, 200, t.rimHeight * 0.5f);
    const float bump = design.offRoad.bumpHeight, bumpLength = design.offRoad.bumpWavelength;
    const std::vector<Wave> humps = Waves(rng, 2, bumpLength * 0.8f, bumpLength * 1.25f, bump * 2);

    // Distance from each sample to the nearest centre line, per kind of road.
    const size_t count = static_cast<size_t>(n_) * n_;
    std::vector<float> offRoad(count, 1e9f), rally(count, 1e9f);
    clearance_.assign(count, 1e9f);
    for (const TrackLine& track : tracks) {
        std::vector<float>& field = track.kind == RoadKind::Rally ? rally : offRoad;
        const float reach =
            track.halfWidth + kShoulderMetres + kBlendMetres + kWildeningMetres + spacing_;
        const int cells = static_cast<int>(std::ceil(reach / spacing_));
        for (const Vector2& p : track.points) {
            int cx = static_cast<int>(std::lround((p.x + half_) / spacing_));
            int cz = static_cast<int>(std::lround((p.y + half_) / spacing_));
            for (int z = std::max(0, cz - cells); z <= std::min(n_ - 1, cz + cells); ++z)
                for (int x = std::max(0, cx - cells); x <= std::min(n_ - 1, cx + cells); ++x) {
                    float d = (Vector2{x * spacing_ - half_, z * spacing_ - half_} - p).Length();
                    size_t i = Index(x, z);
                    field[i] = std::min(field[i], d);
                    clearance_[i] = std::min(clearance_[i], d - track.halfWidth);
                }
        }
    }

    const FeatureField features = StampFeatures(tracks, n_, spacing_, half_);
    heights_.resize(count);
    roadWeight_.resize(count);
    const float offRoadEdge = design.offRoad.halfWidth + kShoulderMetres;
    const float rallyEdge = design.rally.halfWidth + kShoulderMetres;
    for (int z = 0; z < n_; ++z)
        for (int x = 0; x < n_; ++x) {
            float wx = x * spacing_ - half_, wz = z * spacing_ - half_;
            size_t i = Index(x, z);
            float onOffRoad = 1 - SmoothStep((offRoad[i] - offRoadEdge) / kBlendMetres);
            float onRally = 1 - SmoothStep((rally[i] - rallyEdge) / kBlendMetres);
            float onRoad = std::max(onOffRoad, onRally);
            float wild =
                SmoothStep((clearance_[i] - kShoulderMetres - kBlendMetres) / kWildeningMetres);
            float roughness = wild; // smooth beside the road, so a car that runs wide goes on
            // The ridge rises over the last stretch before the edge.
            float edge = half_ - std::max(std::fabs(wx), std::fabs(wz));
            float ridge = SmoothStep(1 - edge / (t.margin * 0.85f));
            float h = Sum(hills, wx, wz) +
                      (Sum(knolls, wx, wz) + Sum(rough, wx, wz)) * roughness * (1 - onRoad) +
                      Sum(humps, wx, wz) * onOffRoad * (1 - onRally) * (1 - features.calm[i]) +
                      features.rise[i] + ridge * (t.rimHeight + Sum(rim, wx, wz));
            heights_[i] = h;
            roadWeight_[i] = onRoad;
        }
}

float MapGround::Height(float worldX, float worldZ) const {
    float fx = std::clamp((worldX + half_) / spacing_, 0.f, static_cast<float>(n_ - 1));
    float fz = std::clamp((worldZ + half_) / spacing_, 0.f, static_cast<float>(n_ - 1));
    int x = std::min(static_cast<int>(fx), n_ - 2), z = std::min(static_cast<int>(fz), n_ - 2);
    float u = fx - x, v = fz - z;
    float h00 = HeightAt(x, z), h10 = HeightAt(x + 1, z), h01 = HeightAt(x, z + 1),
          h11 = HeightAt(x + 1, z + 1);
    // Cells split along the diagonal from (x+1, z) to (x, z+1), as the collider splits them.
    if (u + v <= 1) return h00 + (h10 - h00) * u + (h01 - h00) * v;
    return h11 + (h01 - h11) * (1 - u) + (h10 - h11) * (1 - v);
}

float MapGround::Clearance(float worldX, float worldZ) const {
    int x = std::clamp(static_cast<int>(std::lround((worldX + half_) / spacing_)), 0, n_ - 1);
    int z = std::clamp(static_cast<int>(std::lround((worldZ + half_) / spacing_)), 0, n_ - 1);
    return clearance_[Index(x, z)];
}

Vector3 MapGround::NormalAt(int x, int z) const {
    float l = HeightAt(std::max(x - 1, 0), z), r = HeightAt(std::min(x + 1, n_ - 1), z);
    float d = HeightAt(x, std::max(z - 1, 0)), u = HeightAt(x, std::min(z + 1, n_ - 1));
    return Vector3{l - r, 2 * spacing_, d - u}.Normalized();
}

} // namespace scenes

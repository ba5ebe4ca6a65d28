// Decal, tread and flag patterns: each a function from a point of the picture to its colour,
// sampled once per pixel, with edges softened over a pixel so the shapes stay smooth when the
// renderer filters them.
#include "scenes/cars/CarLookArt.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>

namespace scenes::art {

namespace {

using engine::Color;

constexpr float kPi = 3.14159265f;

struct Palette {
    const std::vector<Color>& colors;
    Color operator[](size_t i) const {
        if (colors.empty()) return {0.5f, 0.5f, 0.5f, 1};
        return colors[std::min(i, colors.size() - 1)];
    }
};

// A point of the picture: u, v in 0..1, the size of a pixel in those units, and the picture's
// width over its height (shapes that must stay round work in x = u * aspect).
struct Spot {
    float u, v, px, aspect;
};

using Pattern = Color (*)(const Spot&, const Palette&);

Color Mix(Color under, Color top, float amount) {
    amount = std::clamp(amount, 0.f, 1.f);
    return {under.r + (top.r - under.r) * amount, under.g + (top.g - under.g) * amount,
            under.b + (top.b - under.b) * amount, 1};
}

// Coverage of a shape that reaches `inside` (positive inside, in picture units) at this spot.
float Cover(float inside, float px) {
    return std::clamp(0.5f + inside / px, 0.f, 1.f);
}

// Inside a band of half-width `half` round `centre`.
float Band(float value, float centre, float half, float px) {
    return Cover(half - std::fabs(value - centre), px);
}

// Smooth value noise on a unit lattice, 0..1, the same on every run.
float Lattice(int x, int y, uint32_t seed) {
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
                 seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>((h ^ (h >> 16)) & 0xffffu) / 65535.f;
}

float Noise(float x, float y, uint32_t seed) {
    float fx = std::floor(x), fy = std::floor(y);
    int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
    float tx = x - fx, ty = y - fy;
    tx = tx * tx * (3 - 2 * tx), ty = ty * ty * (3 - 2 * ty);
    float a = Lattice(ix, iy, seed), b = Lattice(ix + 1, iy, seed);
    float c = Lattice(ix, iy + 1, seed), d = Lattice(ix + 1, iy + 1, seed);
    return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

// Three octaves: blotches with ragged edges.
float Blotches(float x, float y, uint32_t seed) {
    return (Noise(x, y, seed) * 4 + Noise(2 * x, 2 * y, seed + 1) * 2 +
            Noise(4 * x, 4 * y, seed + 2)) /
           7;
}

float Fract(float v) {
    return v - std::floor(v);
}

// --- Decals ------------------------------------------------------------------------------

// Woodland camouflage: three layers of blotches over the base.
Color Camo(const Spot& s, const Palette& p) {
    Color c = p[0];
    for (uint32_t layer = 0; layer < 3; ++layer) {
        float n = Blotches(s.u * 6, s.v * 6, 11 + layer * 7);
        c = Mix(c, p[layer + 1], Cover(n - 0.56f, 0.02f));
    }
    return c;
}

// Digital camouflage: the same blotches read on a coarse square grid.
Color Digital(const Spot& s, const Palette& p) {
    constexpr float kCells = 40;
    Spot cell{(std::floor(s.u * kCells) + 0.5f) / kCells,
              (std::floor(s.v * kCells) + 0.5f) / kCells, s.px, s.aspect};
    Color c = p[0];
    for (uint32_t layer = 0; layer < 3; ++layer)
        if (Blotches(cell.u * 7, cell.v * 7, 31 + layer * 5) > 0.55f) c = p[layer + 1];
    return c;
}

// Twin racing stripes over the middle and a pin line along the flanks.
Color Stripes(const Spot& s, const Palette& p) {
    Color c = p[0];
    c = Mix(c, p[1], Band(std::fabs(s.u - 0.5f), 0.075f, 0.035f, s.px));
    c = Mix(c, p[2], Band(s.v, 0.42f, 0.012f, s.px));
    return c;
}

// A rally band of checks at door height, edged by two lines.
Color Checker(const Spot& s, const Palette& p) {
    constexpr float kLow = 0.2f, kHigh = 0.38f, kRows = 3;
    Color c = p[0];
    float inBand = Cover(std::min(s.v - kLow, kHigh - s.v), s.px);
    float row = (s.v - kLow) / (kHigh - kLow) * kRows;
    bool dark = (static_cast<int>(std::floor(s.u * 24)) + static_cast<int>(std::floor(row))) % 2;
    c = Mix(c, dark ? p[1] : p[2], inBand);
    for (float edge : {kLow - 0.02f, kHigh + 0.02f})
        c = Mix(c, p[1], Band(s.v, edge, 0.007f, s.px));
    return c;
}

// Flames licking up from the sills: a yellow core, orange, then a red rim.
Color Flames(const Spot& s, const Palette& p) {
    float tongue = std::fabs(std::sin(kPi * s.u * 9 + 3 * Blotches(s.u * 4, 0.5f, 5)));
    float reach = 0.22f + 0.3f * tongue * tongue + 0.08f * Blotches(s.u * 12, s.v * 3, 9);
    Color c = p[0];
    c = Mix(c, p[3], Cover(reach - s.v, s.px));
    c = Mix(c, p[2], Cover(0.82f * reach - s.v, s.px));
    c = Mix(c, p[1], Cover(0.55f * reach - s.v, s.px));
    return c;
}

// Tiger stripes: wavy slanted bands that taper.
Color Tiger(const Spot& s, const Palette& p) {
    float wave = s.u * 11 + s.v * 1.5f + 1.8f * Blotches(s.u * 3, s.v * 3, 21);
    float stripe = std::cos(2 * kPi * wave);
    float width = 0.55f + 0.35f * Blotches(s.u * 5, s.v * 5, 23);
    return Mix(p[0], p[1], Cover(stripe - width, 0.08f));
}

// Mud thrown up from the wheels: thick at the bottom, spatters higher up.
Color Mud(const Spot& s, const Palette& p) {
    float n = Blotches(s.u * 9, s.v * 9, 41);
    Color c = Mix(p[0], p[1], Cover(n - (0.25f + 0.75f * s.v), 0.02f));
    float speck = Noise(s.u * 70, s.v * 70, 43);
    return Mix(c, p[2], Cover(speck - (0.78f + 0.2f * s.v), 0.02f));
}

// Two-tone: a darker lower body, a bright line between the tones.
Color TwoTone(const Spot& s, const Palette& p) {
    Color c = Mix(p[0], p[1], Cover(0.46f - s.v, s.px));
    return Mix(c, p[2], Band(s.v, 0.46f, 0.01f, s.px));
}

// --- Treads ------------------------------------------------------------------------------
// Across the tyre: sidewall, shoulder, tread face, shoulder, sidewall. p[0] rubber, p[1] the
// grooves, p[2] the sidewall, p[3] a sidewall mark.

constexpr float kFaceLow = 0.27f, kFaceHigh = 0.73f, kShoulder = 0.14f;

Color Sidewall(const Spot& s, const Palette& p) {
    return Mix(p[2], p[0], Cover(std::min(s.v - kShoulder, 1 - kShoulder - s.v), s.px));
}

// Blocks in staggered rows with grooves between them.
Color AllTerrain(const Spot& s, const Palette& p) {
    Color c = Sidewall(s, p);
    float across = (s.v - kFaceLow) / (kFaceHigh - kFaceLow) * 4;
    int column = static_cast<int>(std::floor(across));
    float along = Fract(s.u * 4 + (column % 2 ? 0.5f : 0));
    float groove = std::min({Fract(across), 1 - Fract(across), along, 1 - along});
    float onFace = Cover(std::min(s.v - kFaceLow + 0.06f, kFaceHigh + 0.06f - s.v), s.px);
    return Mix(c, p[1], onFace * Cover(0.12f - groove, 0.04f));
}

// Street tyre: three grooves round it and fine sipes.
Color Street(const Spot& s, const Palette& p) {
    Color c = Sidewall(s, p);
    for (float at : {0.38f, 0.5f, 0.62f})
        c = Mix(c, p[1], Band(s.v, at, 0.014f, s.px));
    float sipe = Band(Fract(s.u * 10 + s.v * 2), 0.5f, 0.05f, 0.04f);
    return Mix(c, p[1], sipe * Cover(std::min(s.v - kFaceLow, kFaceHigh - s.v), s.px) * 0.7f);
}

// Mud tyre: big chevron lugs that run out over the shoulders.
Color MudTerrain(const Spot& s, const Palette& p) {
    Color c = Sidewall(s, p);
    float chevron = Fract(s.u * 3 + std::fabs(s.v - 0.5f) * 1.6f);
    float onTread = Cover(std::min(s.v - 0.1f, 0.9f - s.v), s.px);
    return Mix(c, p[1], onTread * Cover(chevron - 0.55f, 0.05f));
}

// Street tread with a white band on each sidewall.
Color WhiteWall(const Spot& s, const Palette& p) {
    Color c = Street(s, p);
    for (float at : {0.07f, 0.93f})
        c = Mix(c, p[3], Band(s.v, at, 0.05f, s.px));
    return c;
}

// All-terrain blocks with a thin coloured ring on each sidewall.
Color RedLine(const Spot& s, const Palette& p) {
    Color c = AllTerrain(s, p);
    for (float at : {0.08f, 0.92f})
        c = Mix(c, p[3], Band(s.v, at, 0.022f, s.px));
    return c;
}

// Winter tread: zig-zag sipes across the whole face.
Color Snow(const Spot& s, const Palette& p) {
    Color c = Sidewall(s, p);
    float zig = std::fabs(Fract(s.v * 8) - 0.5f) * 0.3f;
    float sipe = Band(Fract(s.u * 8 + zig), 0.5f, 0.06f, 0.05f);
    c = Mix(c, p[1], sipe * Cover(std::min(s.v - kFaceLow, kFaceHigh - s.v), s.px));
    return Mix(c, p[1], Band(s.v, 0.5f, 0.012f, s.px));
}

// --- Flags -------------------------------------------------------------------------------

Color Tricolour(const Spot& s, const Palette& p) {
    Color c = Mix(p[2], p[1], Cover(s.v - 1.f / 3, s.px));
    return Mix(c, p[0], Cover(s.v - 2.f / 3, s.px));
}

Color Vertical(const Spot& s, const Palette& p) {
    Color c = Mix(p[0], p[1], Cover(s.u - 1.f / 3, s.px));
    return Mix(c, p[2], Cover(s.u - 2.f / 3, s.px));
}

Color Chequered(const Spot& s, const Palette& p) {
    int x = static_cast<int>(std::floor(s.u * 8)), y = static_cast<int>(std::floor(s.v * 5));
    return (x + y) % 2 ? p[1] : p[0];
}

Color Diagonal(const Spot& s, const Palette& p) {
    float d = (s.v - s.u) / std::sqrt(2.f);
    Color c = Mix(p[0], p[1], Cover(-d, s.px));
    return Mix(c, p[2], Band(d, 0, 0.07f, s.px));
}

Color Cross(const Spot& s, const Palette& p) {
    float x = s.u * s.aspect, y = s.v;
    float arm = std::max(Band(x, 0.36f * s.aspect, 0.09f, s.px), Band(y, 0.5f, 0.09f, s.px));
    return Mix(p[0], p[1], arm);
}

// A five-pointed star in the middle of the field.
Color Star(const Spot& s, const Palette& p) {
    float x = (s.u - 0.5f) * s.aspect, y = s.v - 0.5f;
    float r = std::hypot(x, y), a = std::atan2(x, y);
    float sector = std::fabs(Fract(a / (2 * kPi / 5) + 0.5f) - 0.5f) * 2; // 0 at a point
    float edge = 0.34f * (1 - 0.62f * sector) / (1 + 0.5f * sector);
    return Mix(p[0], p[1], Cover(edge - r, s.px));
}

Color Disc(const Spot& s, const Palette& p) {
    float r = std::hypot((s.u - 0.42f) * s.aspect, s.v - 0.5f);
    return Mix(p[0], p[1], Cover(0.27f - r, s.px));
}

// Stripes with a square canton at the pole's top.
Color Banner(const Spot& s, const Palette& p) {
    int stripe = static_cast<int>(std::floor(s.v * 7));
    Color c = stripe % 2 ? p[1] : p[0];
    float canton = Cover(std::min(0.45f - s.u, s.v - 0.43f), s.px);
    return Mix(c, p[2], canton);
}

struct Painter {
    Pattern pattern;
    int width, height;
};

const std::map<std::string, Painter>& Painters(LookKind kind) {
    static const std::map<std::string, Painter> decals{
        {"camo", {Camo, 256, 256}},       {"digital", {Digital, 256, 256}},
        {"stripes", {Stripes, 256, 256}}, {"checker", {Checker, 256, 256}},
        {"flames", {Flames, 256, 256}},   {"tiger", {Tiger, 256, 256}},
        {"mud", {Mud, 256, 256}},         {"twoTone", {TwoTone, 256, 256}}};
    static const std::map<std::string, Painter> treads{
        {"allTerrain", {AllTerrain, 64, 64}}, {"street", {Street, 64, 64}},
        {"mudTerrain", {MudTerrain, 64, 64}}, {"whiteWall", {WhiteWall, 64, 64}},
        {"redLine", {RedLine, 64, 64}},       {"snow", {Snow, 64, 64}}};
    static const std::map<std::string, Painter> flags{
        {"tricolour", {Tricolour, 96, 64}}, {"vertical", {Vertical, 96, 64}},
        {"chequered", {Chequered, 96, 64}}, {"diagonal", {Diagonal, 96, 64}},
        {"cross", {Cross, 96, 64}},         {"star", {Star, 96, 64}},
        {"disc", {Disc, 96, 64}},           {"banner", {Banner, 96, 64}}};
    switch (kind) {
    case LookKind::Decal:
        return decals;
    case LookKind::Tread:
        return treads;
    default:
        return flags;
    }
}

} // namespace

std::shared_ptr<engine::Texture2D> PaintLook(LookKind kind, const std::string& pattern,
                                             const std::vector<Color>& colors) {
    const auto& painters = Painters(kind);
    auto found = painters.find(pattern);
    if (found == painters.end()) return nullptr;
    const Painter& painter = found->second;
    auto texture = std::make_shared<engine::Texture2D>(painter.width, painter.height, pattern);
    Palette palette{colors};
    float w = static_cast<float>(painter.width), h = static_cast<float>(painter.height);
    for (int y = 0; y < painter.height; ++y)
        for (int x = 0; x < painter.width; ++x) {
            Spot spot{(static_cast<float>(x) + 0.5f) / w, (static_cast<float>(y) + 0.5f) / h,
                      1 / std::min(w, h), w / h};
            texture->SetPixel(x, y, painter.pattern(spot, palette));
        }
    texture->Apply();
    return texture;
}

std::vector<std::string> LookPatterns(LookKind kind) {
    std::vector<std::string> names;
    for (const auto& [name, painter] : Painters(kind))
        names.push_back(name);
    return names;
}

} // namespace scenes::art

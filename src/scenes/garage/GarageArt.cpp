// Badges and the padlock, painted pixel by pixel with a soft edge.
#include "scenes/garage/GarageArt.h"

#include "platform/render/Texture2D.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace scenes::art {

namespace {

// Paints small square pictures from shapes given as coverage functions. Picture clears a texture,
// lets its callback stack shapes with Paint from back to front, applies the pixels and wraps the
// result in a sprite. MakerBadge and Padlock are such stacks, so the order of their Paint calls
// decides what covers what.
constexpr int kSize = 64;

using Coverage = std::function<float(float x, float y)>; // 0 outside .. 1 inside

void Paint(engine::Texture2D& t, const Coverage& shape, engine::Color c) {
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            // Samples at the pixel's centre and clamps, so shapes may return any signed distance.
            float a = std::clamp(shape(x + 0.5f, y + 0.5f), 0.f, 1.f) * c.a;
            if (a <= 0) continue;
            engine::Color under = t.GetPixel(x, y);
            // Blends over what is there, weighting colours by alpha. Half coverage over an opaque
            // pixel gives the average and stays opaque; over a clear pixel it keeps the shape's
            // colour at alpha 0.5.
            float out = a + under.a * (1 - a);
            auto mix = [&](float top, float bottom) {
                return out > 0 ? (top * a + bottom * under.a * (1 - a)) / out : 0.f;
            };
            t.SetPixel(x, y, {mix(c.r, under.r), mix(c.g, under.g), mix(c.b, under.b), out});
        }
}

// Distance to the edge plus a half gives an edge one pixel wide: for radius 30, coverage is 1 at
// 29.5, 0.5 at 30 and 0 at 30.5.
Coverage Disc(float cx, float cy, float r) {
    return [=](float x, float y) { return r - std::hypot(x - cx, y - cy) + 0.5f; };
}

// `half` is half the band's width, so radius 27 with 2.2 covers from 24.8 to 29.2.
Coverage Ring(float cx, float cy, float r, float half) {
    return [=](float x, float y) { return half - std::abs(std::hypot(x - cx, y - cy) - r) + 0.5f; };
}

Coverage Rect(float x0, float y0, float x1, float y1) {
    return [=](float x, float y) { return std::min({x - x0, x1 - x, y - y0, y1 - y}) + 0.5f; };
}

// A regular polygon of `sides` corners, turned by `turn` radians.
Coverage Polygon(float cx, float cy, float r, int sides, float turn) {
    return [=](float x, float y) {
        float inside = 1e9f;
        for (int i = 0; i < sides; ++i) {
            // Each side faces halfway between two corners. The nearest side's distance decides,
            // measured from the apothem, about 12.7 for a square of radius 18.
            float a = turn + (i + 0.5f) * 2 * 3.14159265f / sides;
            float apothem = r * std::cos(3.14159265f / sides);
            inside = std::min(inside, apothem - ((x - cx) * std::cos(a) + (y - cy) * std::sin(a)));
        }
        return inside + 0.5f;
    };
}

std::shared_ptr<engine::Sprite> Picture(const char* name,
                                        const std::function<void(engine::Texture2D&)>& draw) {
    auto tex = std::make_shared<engine::Texture2D>(kSize, kSize, name);
    tex->Fill(engine::Color::Clear());
    draw(*tex);
    tex->Apply();
    return std::make_shared<engine::Sprite>(name, tex);
}

} // namespace

std::shared_ptr<engine::Sprite> MakerBadge(engine::Color body, engine::Color trim, int shape) {
    return Picture("MakerBadge", [&](engine::Texture2D& t) {
        const float c = kSize / 2.f;
        Paint(t, Disc(c, c, 30), {0.1f, 0.11f, 0.13f, 1});
        Paint(t, Ring(c, c, 27, 2.2f), trim);
        // Car 6 gives 6 % 4 = 2 and so a pentagon, turned by 2.4 radians. Cars with the same
        // emblem still differ in its turn.
        int sides = 3 + shape % 4; // triangle, square, pentagon, hexagon
        Paint(t, Polygon(c, c, 18, sides, 0.4f * static_cast<float>(shape)), body);
        Paint(t, Disc(c, c, 5), trim);
    });
}

std::shared_ptr<engine::Sprite> Padlock() {
    return Picture("Padlock", [](engine::Texture2D& t) {
        const engine::Color white = engine::Color::White();
        Paint(t, Ring(32, 38, 11, 3), white);
        // Painted over the ring's lower part, so that an arch is left as the shackle.
        Paint(t, Rect(17, 10, 47, 36), white);
        Paint(t, Disc(32, 24, 4), {0.1f, 0.1f, 0.12f, 1});
    });
}

} // namespace scenes::art

// Signed-distance painting: each shape gives a distance per pixel, turned into smooth alpha.
#include "scenes/ui/ProgrammerArt.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>

namespace scenes::art {

using engine::Color;
using engine::Texture2D;
using engine::Vector2;

namespace {

// Many icons below use literal pixel positions on this 64 by 64 grid. Changing the size moves
// kCentre but not those, so the shapes would come apart.
constexpr int kIconSize = 64;
using Shape = std::function<float(Vector2)>; // distance in pixels, negative inside

// Lays one colour over another with straight, not premultiplied, alpha. Half-clear white over
// opaque black gives opaque mid grey; over a clear pixel it stays white at alpha 0.5, so soft
// edges pick up no dark fringe.
Color Over(Color top, Color under) {
    float a = top.a + under.a * (1 - top.a);
    // Two fully clear colours would otherwise divide by zero in mix.
    if (a <= 0) return Color::Clear();
    auto mix = [&](float t, float u) { return (t * top.a + u * under.a * (1 - top.a)) / a; };
    return {mix(top.r, under.r), mix(top.g, under.g), mix(top.b, under.b), a};
}

// Blends the shape over what the texture already holds, so the order of Paint calls is the order
// of the layers.
void Paint(Texture2D& tex, const Shape& shape, Color color) {
    for (int y = 0; y < tex.height(); ++y)
        for (int x = 0; x < tex.width(); ++x) {
            // Distances are measured from the pixel's centre, hence the half.
            float d = shape({x + 0.5f, y + 0.5f});
            // The edge fades over one pixel: distance -0.5 gives full cover, 0 gives half and 0.5
            // gives none.
            float coverage = std::clamp(0.5f - d, 0.f, 1.f);
            if (coverage <= 0) continue;
            Color c = color;
            c.a *= coverage;
            tex.SetPixel(x, y, Over(c, tex.GetPixel(x, y)));
        }
}

// Captures by value, as the other shape makers do, because the returned function outlives the
// arguments.
Shape Circle(Vector2 c, float r) {
    return [=](Vector2 p) { return (p - c).Length() - r; };
}
// The band reaches halfWidth to both sides of r: radius 18 with half width 2 covers 16 to 20.
Shape Ring(Vector2 c, float r, float halfWidth) {
    return [=](Vector2 p) { return std::fabs((p - c).Length() - r) - halfWidth; };
}
// The half size includes the rounding: the core is shrunk by the radius, then the distance is
// grown back by it. Keep the radius no larger than the smaller half side; when equal, the short
// ends become half circles.
Shape Box(Vector2 c, Vector2 half, float radius = 0) {
    return [=](Vector2 p) {
        float qx = std::fabs(p.x - c.x) - half.x + radius,
              qy = std::fabs(p.y - c.y) - half.y + radius;
        Vector2 outside{std::max(qx, 0.f), std::max(qy, 0.f)};
        return outside.Length() + std::min(std::max(qx, qy), 0.f) - radius;
    };
}
Shape Segment(Vector2 a, Vector2 b, float halfWidth) {
    return [=](Vector2 p) {
        Vector2 pa = p - a, ba = b - a;
        // How far along the segment the nearest point lies, 0 at a and 1 at b. The clamp gives
        // round ends. The two ends must differ, or this divides zero by zero.
        float h = std::clamp((pa.x * ba.x + pa.y * ba.y) / (ba.x * ba.x + ba.y * ba.y), 0.f, 1.f);
        return (pa - ba * h).Length() - halfWidth;
    };
}
// The part of a ring between two angles (radians, anticlockwise from +x), with round ends.
Shape Arc(Vector2 c, float r, float halfWidth, float fromAngle, float toAngle) {
    Vector2 from{c.x + r * std::cos(fromAngle), c.y + r * std::sin(fromAngle)};
    Vector2 to{c.x + r * std::cos(toAngle), c.y + r * std::sin(toAngle)};
    return [=](Vector2 p) {
        Vector2 d = p - c;
        float angle = std::atan2(d.y, d.x);
        // atan2 gives -pi to pi, so the angle is raised by whole turns until it is at least
        // fromAngle. toAngle must therefore lie above fromAngle, by at most one turn. For an arc
        // from 0.15 pi to 1.8 pi, straight down is -0.5 pi, becomes 1.5 pi and falls on the arc;
        // straight right becomes 2 pi and falls in the gap.
        while (angle < fromAngle)
            angle += 2 * engine::kPi;
        if (angle <= toAngle) return std::fabs(d.Length() - r) - halfWidth;
        // In the gap the nearer end point counts, which makes the round caps.
        return std::min((p - from).Length(), (p - to).Length()) - halfWidth;
    };
}
// A convex or star-shaped polygon: distance to the outline, signed by the even-odd rule.
Shape Polygon(std::vector<Vector2> points) {
    return [points](Vector2 p) {
        float best = 1e9f;
        bool inside = false;
        // j trails i by one and starts at the last point, so the outline closes itself.
        // Neighbouring points must differ, as in Segment.
        for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
            Vector2 a = points[j], b = points[i];
            Vector2 pa = p - a, ba = b - a;
            float h =
                std::clamp((pa.x * ba.x + pa.y * ba.y) / (ba.x * ba.x + ba.y * ba.y), 0.f, 1.f);
            best = std::min(best, (pa - ba * h).Length());
            // Counts the edges that cross the pixel's row to its right; an odd count means inside.
            // The first test also rules out level edges, so the division by b.y - a.y is never by
            // zero.
            if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
                inside = !inside;
        }
        return inside ? -best : best;
    };
}

// Paints a new texture at each call and keeps no cache, so a caller that needs an icon often
// should hold on to the sprite. The clear fill must come first, since Paint blends with what is
// there.
std::shared_ptr<engine::Sprite> Icon(const char* name,
                                     const std::function<void(Texture2D&)>& draw) {
    auto tex = std::make_shared<Texture2D>(kIconSize, kIconSize, name);
    tex->Fill(Color::Clear());
    draw(*tex);
    tex->Apply();
    return std::make_shared<engine::Sprite>(name, tex);
}

const Color kWhite = Color::White();
const Vector2 kCentre{kIconSize / 2.f, kIconSize / 2.f};

} // namespace

std::shared_ptr<engine::Sprite> Flat() {
    return std::make_shared<engine::Sprite>("Flat", nullptr);
}

std::shared_ptr<engine::Sprite> Coin() {
    return Icon("Coin", [](Texture2D& t) {
        Paint(t, Circle(kCentre, 29), {0.72f, 0.48f, 0.08f, 1});
        Paint(t, Circle(kCentre, 25), {1.f, 0.8f, 0.2f, 1});
        Paint(t, Ring(kCentre, 18, 2), {0.85f, 0.6f, 0.12f, 1});
        Paint(t, Box(kCentre, {3, 11}, 2), {0.85f, 0.6f, 0.12f, 1});
    });
}

std::shared_ptr<engine::Sprite> Star() {
    return Icon("Star", [](Texture2D& t) {
        std::vector<Vector2> points;
        for (int i = 0; i < 10; ++i) {
            // Starts straight up and steps 36 degrees, with even points as tips at radius 29 and
            // odd ones as notches at 12.
            float angle = engine::kPi / 2 + i * engine::kPi / 5;
            float r = i % 2 == 0 ? 29.f : 12.f;
            points.push_back({kCentre.x + r * std::cos(angle), kCentre.y + r * std::sin(angle)});
        }
        Paint(t, Polygon(points), kWhite);
    });
}

std::shared_ptr<engine::Sprite> Check() {
    return Icon("Check", [](Texture2D& t) {
        Paint(t, Circle(kCentre, 29), {0.3f, 0.8f, 0.4f, 1});
        // The two strokes share the point (28, 22), where their round ends make a smooth corner.
        Paint(t, Segment({18, 33}, {28, 22}, 4), kWhite);
        Paint(t, Segment({28, 22}, {47, 43}, 4), kWhite);
    });
}

std::shared_ptr<engine::Sprite> ResetArrow() {
    return Icon("ResetArrow", [](Texture2D& t) {
        // Most of a circle, open on the right, its arrowhead turning back anticlockwise.
        const float from = 0.15f * engine::kPi, to = 1.8f * engine::kPi, r = 20;
        Paint(t, Arc(kCentre, r, 3.5f, from, to), kWhite);
        Vector2 at{kCentre.x + r * std::cos(to), kCentre.y + r * std::sin(to)};
        // Unit vectors at the arc's end: along follows the circle anticlockwise, out points away
        // from its centre. The head's tip lies 11 pixels ahead and its base 3 behind, 10 to each
        // side of the line.
        Vector2 along{-std::sin(to), std::cos(to)}, out{std::cos(to), std::sin(to)};
        Paint(t, Polygon({at + along * 11, at - along * 3 + out * 10, at - along * 3 - out * 10}),
              kWhite);
    });
}

std::shared_ptr<engine::Sprite> QualityBars(int lit) {
    return Icon("QualityBars", [lit](Texture2D& t) {
        for (int i = 0; i < 3; ++i) {
            // This is half the bar's height, so a centre at 10 + height stands each bar on y = 10.
            // The tops come to 30, 46 and 62.
            float height = 10.f + 8.f * i;
            Color c = i < lit ? kWhite : Color{1, 1, 1, 0.25f};
            Paint(t, Box({16.f + 16.f * i, 10 + height}, {5, height}, 2), c);
        }
    });
}

std::shared_ptr<engine::Sprite> SteerButtons() {
    return Icon("SteerButtons", [](Texture2D& t) {
        Paint(t, Polygon({{6, 32}, {26, 46}, {26, 18}}), kWhite);
        Paint(t, Polygon({{58, 32}, {38, 18}, {38, 46}}), kWhite);
    });
}

std::shared_ptr<engine::Sprite> TiltPhone() {
    return Icon("TiltPhone", [](Texture2D& t) {
        // A phone on its side, tilted by a quarter of a right angle.
        float c = std::cos(0.39f), s = std::sin(0.39f);
        // Turns the sampled point, not the shape, so the phone appears turned the other way,
        // clockwise.
        auto rotate = [&](Vector2 p) {
            Vector2 d = p - kCentre;
            return Vector2{kCentre.x + d.x * c - d.y * s, kCentre.y + d.x * s + d.y * c};
        };
        Shape body = Box(kCentre, {24, 13}, 4), screen = Box(kCentre, {18, 9}, 1);
        Paint(
            t, [&](Vector2 p) { return body(rotate(p)); }, kWhite);
        // Blended over the white body, this gives an opaque grey of 0.1 * 0.6 + 0.4 = 0.46, which
        // a tint still colours.
        Paint(t, [&](Vector2 p) { return screen(rotate(p)); }, {0.1f, 0.1f, 0.1f, 0.6f});
    });
}

std::shared_ptr<engine::Sprite> SteeringWheel() {
    return Icon("SteeringWheel", [](Texture2D& t) {
        Paint(t, Ring(kCentre, 24, 4), kWhite);
        Paint(t, Circle(kCentre, 6), kWhite);
        // The spokes end inside the rim's band of 20 to 28 pixels from the centre, so no gap shows
        // between them.
        Paint(t, Segment(kCentre, {10, 28}, 3), kWhite);
        Paint(t, Segment(kCentre, {54, 28}, 3), kWhite);
        Paint(t, Segment(kCentre, {32, 8}, 3), kWhite);
    });
}

std::shared_ptr<engine::Sprite> AutomaticGear() {
    return Icon("AutomaticGear", [](Texture2D& t) {
        // The radius equals the half width, so the faint slot has fully round ends.
        Paint(t, Box(kCentre, {6, 26}, 6), {1, 1, 1, 0.35f});
        Paint(t, Circle({32, 44}, 9), kWhite);
    });
}

std::shared_ptr<engine::Sprite> ManualGear() {
    return Icon("ManualGear", [](Texture2D& t) {
        for (float x : {14.f, 32.f, 50.f})
            Paint(t, Segment({x, 10}, {x, 54}, 3), kWhite);
        Paint(t, Segment({14, 32}, {50, 32}, 3), kWhite);
        Paint(t, Circle({32, 54}, 7), kWhite);
    });
}

std::shared_ptr<engine::Sprite> Dot() {
    return Icon("Dot", [](Texture2D& t) {
        // A tint multiplies the colours, so this near-black rim stays dark while the white disc
        // takes the tint.
        Paint(t, Circle(kCentre, 30), {0.05f, 0.05f, 0.05f, 0.85f});
        Paint(t, Circle(kCentre, 22), kWhite);
    });
}

std::shared_ptr<engine::Sprite> Arrow() {
    return Icon("Arrow", [](Texture2D& t) {
        // A dark rim first, so the white dart reads over a light road as well as dark ground.
        const std::vector<Vector2> dart{{32, 60}, {54, 8}, {32, 20}, {10, 8}};
        Shape body = Polygon(dart);
        // Taking 3 from the distance grows the dart by 3 pixels all round. Its tip at y = 60 then
        // reaches 63, just inside the icon.
        Paint(t, [&](Vector2 p) { return body(p) - 3; }, {0.05f, 0.05f, 0.05f, 0.85f});
        Paint(t, body, kWhite);
    });
}

// The seed fixes the hill shapes, so with the same standard library one recipe gives the same
// picture each time.
std::shared_ptr<engine::Sprite> Landscape(const LandscapeRecipe& recipe) {
    constexpr int kWidth = 480, kHeight = 270;
    auto tex = std::make_shared<Texture2D>(kWidth, kHeight, recipe.name);
    std::mt19937 rng(recipe.seed);
    std::uniform_real_distribution<float> phase(0, 2 * engine::kPi);
    // The order of these draws is part of the picture: another draw before or between them would
    // reshape the hills of every recipe.
    float farPhase[3] = {phase(rng), phase(rng), phase(rng)};
    float nearPhase[3] = {phase(rng), phase(rng), phase(rng)};
    auto lerp = [](Color a, Color b, float t) {
        return Color{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
    };
    Vector2 sun{kWidth * 0.72f, kHeight * 0.62f};
    for (int x = 0; x < kWidth; ++x) {
        float u = static_cast<float>(x) / kWidth * 2 * engine::kPi;
        // The three waves add up to at most 0.125, so the far crest stays between 0.295 and 0.545
        // of the height, about row 80 to 147.
        float farTop = kHeight * (0.42f + 0.07f * std::sin(u * 1.3f + farPhase[0]) +
                                  0.04f * std::sin(u * 3.1f + farPhase[1]) +
                                  0.015f * std::sin(u * 9.0f + farPhase[2]));
        // The near crest stays between 0.17 and 0.37 of the height, so it can rise above a low far
        // crest.
        float nearTop = kHeight * (0.27f + 0.06f * std::sin(u * 0.9f + nearPhase[0]) +
                                   0.03f * std::sin(u * 2.7f + nearPhase[1]) +
                                   0.01f * std::sin(u * 11.0f + nearPhase[2]));
        for (int y = 0; y < kHeight; ++y) {
            float v = static_cast<float>(y) / kHeight;
            // The sky is pure horizon colour up to 0.3 of the height, then blends to the full sky
            // colour at the top; at 0.65 it is half of each.
            Color c = lerp(recipe.horizon, recipe.sky, std::clamp((v - 0.3f) / 0.7f, 0.f, 1.f));
            float toSun = (Vector2{float(x), float(y)} - sun).Length();
            // The glow fades to nothing 90 pixels from the sun. Squaring it softens the outer
            // part: at 45 pixels the sun's colour is mixed in by 0.25 * 0.6 = 0.15.
            float glow = std::clamp(1.f - toSun / 90.f, 0.f, 1.f);
            c = lerp(c, recipe.sun, glow * glow * 0.6f);
            if (toSun < 22) c = recipe.sun;
            // Hills darken slightly towards their foot for depth.
            if (y < farTop) c = lerp(recipe.farHills, recipe.horizon, 0.15f * (y / farTop));
            // Tested last, so near hills cover the far ones, and both cover the sun. The mix runs
            // from pure near colour at the bottom row to a quarter of the far colour at the crest.
            if (y < nearTop) c = lerp(recipe.nearHills, recipe.farHills, 0.25f * (y / nearTop));
            tex->SetPixel(x, y, c);
        }
    }
    tex->Apply();
    return std::make_shared<engine::Sprite>(recipe.name, tex);
}

} // namespace scenes::art

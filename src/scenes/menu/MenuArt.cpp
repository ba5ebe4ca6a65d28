// Painting the menus' pictures pixel by pixel with smooth edges.
#include "scenes/menu/MenuArt.h"

#include <algorithm>
#include <cmath>

namespace scenes::art {

using engine::Color;
using engine::Texture2D;

namespace {

// Coverage of a shape whose signed distance (pixels, negative inside) is `d`.
float Cover(float d) {
    // The edge is a ramp one pixel wide: a distance of -0.5 or less gives 1, 0 gives 0.5, and 0.5
    // or more gives 0. Multiplying two coverages intersects their shapes.
    return std::clamp(0.5f - d, 0.f, 1.f);
}

// Alpha is blended like the colour channels, so an opaque top at amount 0.5 over a clear pixel
// leaves alpha 0.5. This is what gives the outer disc its soft edge.
Color Mix(Color under, Color top, float amount) {
    auto m = [&](float a, float b) { return a + (b - a) * amount; };
    return {m(under.r, top.r), m(under.g, top.g), m(under.b, top.b), m(under.a, top.a)};
}

// The weights add up to 1, so a grey keeps its own value.
float Luma(Color c) {
    return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
}

} // namespace

// Layers are painted back to front, each over the result so far, so their order matters. The index
// affects only the texture's name and the stripe.
std::shared_ptr<engine::Sprite> ProfilePicture(const ProfilePictureStyle& style, int index) {
    constexpr int kSize = 96;
    auto tex = std::make_shared<Texture2D>(kSize, kSize, "ProfilePicture" + std::to_string(index));
    const float c = kSize * 0.5f;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            // Sampled at the pixel's centre, relative to the picture's middle: -47.5 to 47.5. The
            // disc of radius 46 therefore fades out before the border.
            const float px = x + 0.5f - c, py = y + 0.5f - c;
            Color pixel = Color::Clear();
            pixel = Mix(pixel, style.back, Cover(std::hypot(px, py) - 46));
            // A driver's helmet: the shell, its visor and a stripe that differs per picture.
            const float shell = std::hypot(px, py - 4) - 27;
            pixel = Mix(pixel, style.face, Cover(shell));
            // The larger of the two axis distances makes a box, here x from -26 to 14 and y from
            // -5 to 9. The shell's coverage then trims it to the helmet.
            const float visor = std::max(std::fabs(py - 2) - 7, std::fabs(px + 6) - 20);
            pixel = Mix(pixel, Mix(style.back, Color::White(), 0.55f), Cover(visor) * Cover(shell));
            // Indices 0, 1 and 2 put the stripe at x -4, 0 and 4, and index 3 starts over. It is
            // drawn only above y 10, clear of the visor.
            const float stripe = std::fabs(px - 4.f * static_cast<float>(index % 3 - 1)) - 3;
            pixel = Mix(pixel, style.back, Cover(stripe) * Cover(shell) * (py > 10 ? 1.f : 0.f));
            // Shoulders below the helmet.
            const float body = std::max(std::hypot(px, py + 52) - 34, py + 30);
            pixel = Mix(pixel, style.face, Cover(body) * Cover(std::hypot(px, py) - 46));
            tex->SetPixel(x, y, pixel);
        }
    tex->Apply();
    return std::make_shared<engine::Sprite>(tex->name, tex);
}

// Saturation 1, contrast 1 and a white tint reproduce the input colours.
std::shared_ptr<Texture2D> FilterLookup(const PhotoFilter& filter) {
    constexpr int n = 16;
    auto tex = std::make_shared<Texture2D>(n * n, n, "Filter" + filter.name);
    for (int b = 0; b < n; ++b)
        for (int g = 0; g < n; ++g)
            for (int r = 0; r < n; ++r) {
                // Dividing by n - 1 makes the first and last steps exactly 0 and 1, so black and
                // white are in the table.
                Color in{r / float(n - 1), g / float(n - 1), b / float(n - 1), 1};
                const float grey = Luma(in);
                auto grade = [&](float v, float tint) {
                    // Saturation, then contrast around 0.5, then tint. Pure red has grey 0.299;
                    // with saturation 0 and contrast 2 its channels become 0.098 before the tint.
                    // Clamping waits until the end, so 1.2 under a tint of 0.5 still gives 0.6.
                    v = grey + (v - grey) * filter.saturation;
                    v = (v - 0.5f) * filter.contrast + 0.5f;
                    return std::clamp(v * tint, 0.f, 1.f);
                };
                tex->SetPixel(b * n + r, g,
                              {grade(in.r, filter.tint.r), grade(in.g, filter.tint.g),
                               grade(in.b, filter.tint.b), 1});
            }
    tex->Apply();
    return tex;
}

std::shared_ptr<engine::Sprite> DarkBorder() {
    constexpr int kW = 160, kH = 90;
    auto tex = std::make_shared<Texture2D>(kW, kH, "DarkBorder");
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const float u = (x + 0.5f) / kW * 2 - 1, v = (y + 0.5f) / kH * 2 - 1;
            // Dividing by the root of 2 brings the corners to about 1. The middle of a side is at
            // about 0.71, which the smooth curve below turns into an alpha near 0.45; up to 0.45
            // the picture stays clear.
            const float d = std::sqrt(u * u + v * v) / std::sqrt(2.f);
            const float t = std::clamp((d - 0.45f) / 0.55f, 0.f, 1.f);
            tex->SetPixel(x, y, {0, 0, 0, t * t * (3 - 2 * t)});
        }
    tex->Apply();
    return std::make_shared<engine::Sprite>("DarkBorder", tex);
}

std::shared_ptr<engine::Sprite> LogoEmblem() {
    constexpr int kSize = 64;
    auto tex = std::make_shared<Texture2D>(kSize, kSize, "LogoEmblem");
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const float px = x + 0.5f, py = y + 0.5f;
            // Mountains: two peaks as a zigzag band at the bottom.
            const float ridge = 14 + 16 * (1 - std::fabs(std::fmod(px, 32.f) - 16) / 16);
            // The ridge runs from height 14 at x 0, 32 and 64 up to 30 at x 16 and 48; the second
            // factor cuts the band off below 6.
            float a = Cover(py - ridge) * Cover(6 - py);
            // A tyre with spokes above them.
            const float r = std::hypot(px - 32, py - 40);
            a = std::max(a, Cover(std::fabs(r - 15) - 3.5f));
            const float angle = std::atan2(py - 40, px - 32);
            // The sine of three times the angle is zero in six directions, hence six spokes. Close
            // to a spoke the product is about three times the distance to it, so 1.5 gives a line
            // roughly one pixel wide.
            const float spoke = std::fabs(std::sin(angle * 3)) * r - 1.5f;
            // Spokes end at radius 12, just inside the tyre's inner edge at 11.5, so no gap shows.
            // Taking the maximum joins the shapes without adding up their alpha.
            a = std::max(a, Cover(spoke) * Cover(r - 12));
            tex->SetPixel(x, y, {1, 1, 1, a});
        }
    tex->Apply();
    return std::make_shared<engine::Sprite>("LogoEmblem", tex);
}

} // namespace scenes::art

// A gradient from sky to ground, a line of hills and the motif in the accent colour.
#include "platform/ads/AdPictures.h"

#include <cmath>

namespace ads {

namespace {

engine::Color Mix(engine::Color a, engine::Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
}

// Whether (u, v), both 0..1 with v up, lies on the motif.
bool OnMotif(const std::string& motif, float u, float v, float aspect) {
    float dx = (u - 0.5f) * aspect, dy = v - 0.55f;
    float r = std::sqrt(dx * dx + dy * dy);
    if (motif == "wheel") {
        if (r > 0.3f) return false;
        if (r > 0.22f || r < 0.06f) return true; // tyre and hub
        float angle = std::atan2(dy, dx);
        return std::fabs(std::sin(angle * 3)) < 0.18f; // six spokes
    }
    if (motif == "coin") {
        if (r > 0.28f) return false;
        return r > 0.2f || (std::fabs(dx) < 0.04f && std::fabs(dy) < 0.13f);
    }
    return std::fabs(r - 0.16f) < 0.035f || r < 0.1f; // a sun over the hills
}

} // namespace

std::shared_ptr<engine::Texture2D> PaintPicture(const PictureRecipe& recipe, int width, int height,
                                                std::string name) {
    auto texture = std::make_shared<engine::Texture2D>(width, height, std::move(name));
    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            float u = (x + 0.5f) / width, v = (y + 0.5f) / height;
            engine::Color c = Mix(recipe.bottom, recipe.top, v);
            float hill = 0.28f + 0.07f * std::sin(u * 9.f) + 0.04f * std::sin(u * 23.f + 1.f);
            if (v < hill) c = Mix(recipe.bottom, {0, 0, 0, 1}, 0.35f + (hill - v));
            if (OnMotif(recipe.motif, u, v, aspect)) c = recipe.accent;
            texture->SetPixel(x, y, c);
        }
    texture->Apply();
    return texture;
}

} // namespace ads

// The track art of a map scene: painted posters for the billboards, a chequered finish banner,
// the coin and the materials the layouts share.
#include "scenes/tracks/TrackParts.h"

#include "platform/audio/AudioClips.h"
#include "platform/engine/Engine.h"
#include "scenes/tracks/MeshKit.h"

#include <cmath>

namespace scenes {

using engine::Color;

namespace {

// A poster: a two-colour ground, a bold stripe, a round badge and lines of "print".
std::shared_ptr<engine::Texture2D> Poster(Color back, Color front, Color badge, int variant) {
    constexpr int kWidth = 128, kHeight = 64;
    auto texture =
        std::make_shared<engine::Texture2D>(kWidth, kHeight, "Poster" + std::to_string(variant));
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            float u = float(x) / kWidth, v = float(y) / kHeight;
            float t = 0.5f + 0.5f * v;
            Color c{back.r * t, back.g * t, back.b * t, 1};
            float stripe = u * 0.8f + v * (variant % 2 ? -0.6f : 0.6f);
            if (std::fabs(stripe - 0.45f) < 0.08f) c = front;
            float dx = (u - 0.78f) * 2, dy = v - 0.55f;
            if (dx * dx + dy * dy < 0.07f) c = badge;
            bool print = x > 10 && x < 70 && ((y > 14 && y < 20) || (y > 26 && y < 30 && x < 55));
            if (print) c = Color{0.98f, 0.98f, 0.96f, 1};
            texture->SetPixel(x, y, c);
        }
    texture->Apply();
    return texture;
}

std::shared_ptr<engine::Texture2D> Chequer() {
    auto texture = std::make_shared<engine::Texture2D>(64, 16, "Chequer");
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 64; ++x)
            texture->SetPixel(
                x, y, ((x / 8 + y / 8) % 2) ? Color::White() : Color{0.05f, 0.05f, 0.05f, 1});
    texture->Apply();
    return texture;
}

} // namespace

TrackArt MakeTrackArt(engine::Engine& engine, const MapDesign& design) {
    TrackArt art;
    art.props = std::make_shared<engine::Material>(design.name + "Props", "Lit");
    art.road = std::make_shared<engine::Material>(design.name + "Road", "Terrain");
    art.coin = std::make_shared<engine::Material>("Coin", "Lit");
    art.coin->SetColor("_BaseColor", {1, 0.82f, 0.2f, 1});
    art.chequer = std::make_shared<engine::Material>("Chequer", "Unlit");
    art.chequer->SetMainTexture(Chequer());
    // Water lets the bed show through and mirrors the sky as it would at a low angle.
    art.water = std::make_shared<engine::Material>(design.name + "Water", "Lit");
    art.water->SetColorMain({1, 1, 1, design.Colour("water").a});
    art.water->SetFloat("_ReflectionColor", 0.55f);

    const Color posterColours[4][3] = {
        {{0.85f, 0.15f, 0.12f, 1}, {1, 0.85f, 0.2f, 1}, {1, 1, 1, 1}},
        {{0.1f, 0.3f, 0.75f, 1}, {0.95f, 0.95f, 0.95f, 1}, {0.95f, 0.6f, 0.1f, 1}},
        {{0.12f, 0.55f, 0.25f, 1}, {0.1f, 0.1f, 0.1f, 1}, {1, 0.9f, 0.3f, 1}},
        {{0.2f, 0.2f, 0.22f, 1}, {0.95f, 0.5f, 0.1f, 1}, {0.3f, 0.75f, 0.95f, 1}},
    };
    for (int i = 0; i < 4; ++i) {
        auto poster = std::make_shared<engine::Material>("Poster" + std::to_string(i), "Lit");
        poster->SetMainTexture(
            Poster(posterColours[i][0], posterColours[i][1], posterColours[i][2], i));
        art.posters.push_back(poster);
    }

    art.coinMesh = meshkit::NewMesh("Coin");
    // Edge-on to the road: the disc's axis runs along the object's forward.
    meshkit::Disc(*art.coinMesh, {}, 0.45f, 0.08f, 12, Color::White(),
                  engine::Quaternion::Euler(0, 90, 0));
    meshkit::Finish(*art.coinMesh);
    art.coinClip = engine.Service<engine::AudioClips>().Get(engine::Sound::Coin);
    return art;
}

} // namespace scenes

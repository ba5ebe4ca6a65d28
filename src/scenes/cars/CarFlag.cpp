// The flag's pole and cloth meshes.
#include "scenes/cars/CarFlag.h"

#include "scenes/cars/CarParts.h"
#include "scenes/cars/CarShapes.h"
#include "scenes/cars/CarTones.h"

#include <cmath>

namespace scenes {

namespace {

using namespace carshapes;

constexpr float kPoleHeightM = 1.35f, kPoleRadiusM = 0.012f;
// Heights above the foot: 0.30 m of cloth, its top 3 cm below the pole's tip. At 0.46 m long it
// nearly matches the 96 by 64 flag pictures, so they hardly stretch.
constexpr float kClothLowM = 1.02f, kClothHighM = 1.32f, kClothLengthM = 0.46f;
constexpr float kWaveDepthM = 0.035f, kWaves = 1.25f;
constexpr int kClothSegments = 10;

void Draw(engine::GameObject& parent, const char* name, std::shared_ptr<Mesh> mesh,
          const std::shared_ptr<engine::Material>& material) {
    Finish(*mesh);
    AddRenderer(parent.CreateChild(name), std::move(mesh), material);
}

// Out along -z from the pole; the wave grows toward the fly, where the cloth is free.
Vector3 ClothPoint(float along, float y) {
    // Zero at the pole, so the cloth stays attached; at the fly the 1.25 waves end on a crest,
    // sin(2.5 pi) = 1, giving the full 0.035 m.
    float sway = kWaveDepthM * along * std::sin(2 * engine::kPi * kWaves * along);
    // Starting 0.01 m out, inside the pole's 0.012 m radius, leaves no gap between them.
    return {sway, y, -0.01f - along * kClothLengthM};
}

std::shared_ptr<Mesh> Cloth() {
    auto cloth = NewMesh("FlagCloth");
    for (int i = 0; i < kClothSegments; ++i) {
        float u0 = static_cast<float>(i) / kClothSegments;
        // Equals the next strip's u0, so neighbouring strips share an edge without a crack.
        float u1 = static_cast<float>(i + 1) / kClothSegments;
        Vector3 a = ClothPoint(u0, kClothLowM), b = ClothPoint(u1, kClothLowM);
        Vector3 c = ClothPoint(u1, kClothHighM), d = ClothPoint(u0, kClothHighM);
        // Both faces: the picture reads right way round from the car's outside.
        Quad(*cloth, a, b, c, d, Color::White(), {1, 0, 0}, {u0, 0}, {u1, 1});
        // The same corners in reverse order, with u swapped so each keeps its texture coordinate;
        // from this side the picture is mirrored.
        Quad(*cloth, b, a, d, c, Color::White(), {-1, 0, 0}, {u1, 0}, {u0, 1});
    }
    return cloth;
}

} // namespace

engine::GameObject& BuildCarFlag(engine::GameObject& model, engine::Vector3 foot,
                                 const std::shared_ptr<engine::Material>& cloth,
                                 const std::shared_ptr<engine::Material>& pole) {
    engine::GameObject& flag = model.CreateChild(kFlagName);
    flag.transform().SetLocalPosition(foot);
    auto staff = NewMesh("FlagPole");
    Tube(*staff, {0, 0, 0}, {0, kPoleHeightM, 0}, kPoleRadiusM, 6, tones::kBlack);
    Draw(flag, "Pole", staff, pole);
    Draw(flag, "Cloth", Cloth(), cloth);
    flag.SetActive(false);
    return flag;
}

} // namespace scenes

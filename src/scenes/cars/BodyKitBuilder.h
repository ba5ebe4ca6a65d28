// The body kit: 15 front bumpers, 10 rear bumpers, 10 side skirts, 11 roof boxes and 6 light
// bars on every car, variant 0 (the stock part, or nothing) shown. Each style is built once in
// a reference size and shared by all cars, scaled to each car where it sits.
#pragma once

#include "platform/engine/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "scenes/cars/BodyKitStyles.h"
#include "scenes/cars/CarBodyBuilder.h"
#include "scenes/cars/CarModels.h"

#include <memory>
#include <vector>

namespace scenes {

inline constexpr int kFrontBumperCount = 15;
inline constexpr int kRearBumperCount = 10;
inline constexpr int kSideSkirtCount = 10;
inline constexpr int kRoofBoxCount = 11;
inline constexpr int kLightBarCount = 6;

class BodyKitLibrary {
public:
    BodyKitLibrary();
    // Variant 0 of the bumpers and skirts is the car's stock part.
    const KitPiece& FrontBumper(int variant, StockBumper stock) const;
    const KitPiece& RearBumper(int variant, StockBumper stock) const;
    const KitPiece& SideSkirt(int variant, StockSkirt stock) const;
    const KitPiece& RoofBox(int variant) const { return roofBoxes_.at(variant); }
    const KitPiece& LightBar(int variant) const { return lightBars_.at(variant); }

private:
    std::vector<KitPiece> stockBumpers_, stockSkirts_;
    std::vector<KitPiece> frontBumpers_, rearBumpers_, sideSkirts_, roofBoxes_, lightBars_;
};

// A car's materials for its parts: its body paint and windows, the shared trim and lamps.
struct KitMaterials {
    std::shared_ptr<engine::Material> paint, trim, lamp, glass;
};

struct CarKit {
    std::vector<engine::Ref<engine::GameObject>> FrontBumpers, RearBumpers, SideSkirt, RoofBox,
        LightBar;
};

// Builds every variant under `model` (the body frame); the light bars go under `lightBarMount`
// when given (a car whose light bars stand on a rig of their own), placed at `lightBarAt`.
CarKit BuildBodyKit(engine::GameObject& model, const CarRecipe& recipe, const CarAnchors& anchors,
                    const BodyKitLibrary& library, const KitMaterials& materials,
                    engine::GameObject* lightBarMount = nullptr, engine::Vector3 lightBarAt = {});

// Adds a style's pieces as renderers under `holder`.
void AddKitPiece(engine::GameObject& holder, const KitPiece& piece, const KitMaterials& materials);

} // namespace scenes

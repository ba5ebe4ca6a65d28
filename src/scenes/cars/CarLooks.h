// The garage's car looks as the game ships them: the body decals, tyre treads and flags of
// assets/garage.json ("decals", "treads", "flags": lists of {pattern, colors, price}), painted
// into the decal materials and the tread and flag textures once a run, the first time the car
// container or the garage asks for them (`engine.Service<CarLooks>()`), as sounds are made
// once; and fitting a car's stored choice of each onto its model, so a car shows its looks
// from the moment it is built.
#pragma once

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Material.h"

#include <memory>
#include <vector>

namespace scenes {

struct CarLooks {
    // Paints them all; entries with an unknown pattern are logged and left out.
    explicit CarLooks(engine::Engine& engine);

    std::vector<std::shared_ptr<engine::Material>> decals; // whole body materials
    std::vector<std::shared_ptr<engine::Texture2D>> treads, flags;
    std::vector<int> decalPrices, treadPrices, flagPrices;
};

// What of a car model its looks change.
struct CarLookParts {
    engine::GameObject* body = nullptr; // the body paint mesh
    std::shared_ptr<engine::Material> tyre, flag;
    engine::GameObject* flagObject = nullptr;
};

// Car `carId`'s stored decal (while "IsTextured"), tread and flag (shown while "IsFlag"); a
// stored item outside the lists reads as item 0. The tread pictures carry the rubber's colour,
// so the tyre material is left untinted once it has one.
void FitStoredLooks(engine::Engine& engine, int carId, const CarLooks& looks,
                    const CarLookParts& parts);

} // namespace scenes

// The car container of the menu scene and the fifteen car models inside it. A CarFactory holds
// what the cars share while they are built (the catalogue from assets/cars.json, the unit
// meshes of wheels, body kit and plates, the trim and lamp materials) and builds each model:
// body, visual wheels with their fourteen rim sets, body kit, special items, plates and flag,
// the vehicle kit's driving parts tuned from the catalogue, and its complete rig record.
//
// A car's root stands on the ground between its axles (the garage puts it at (0, 0.015, 0)).
#pragma once

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "scenes/cars/BodyKitBuilder.h"
#include "scenes/cars/CarCatalog.h"
#include "scenes/cars/CarLooks.h"
#include "scenes/cars/WheelBuilder.h"

#include <memory>
#include <vector>

namespace scenes {

inline constexpr int kCarCount = 15;

class CarFactory {
public:
    explicit CarFactory(engine::Engine& engine);
    // Car "CarNN" (tag "PlayerCar") under the container.
    engine::GameObject& Build(engine::GameObject& container, int carId);
    const std::vector<CarEntry>& catalog() const { return catalog_; }

private:
    engine::Engine& engine_;
    std::vector<CarEntry> catalog_;
    WheelLibrary wheels_;
    BodyKitLibrary kit_;
    std::shared_ptr<engine::Mesh> plate_;
    std::shared_ptr<engine::Material> trim_, lamp_;
    const CarLooks& looks_; // each car's stored decal, tread and flag go on it as it is built
};

// The container (tag "Cars", inactive until the garage or a level start shows it) with cars
// "Car00" to "Car14"; only car 0 is active inside it.
engine::GameObject& BuildCarContainer(engine::Scene& scene);
// One car on its own (tests, tools): builds the shared parts for it alone.
engine::GameObject& BuildCar(engine::GameObject& container, int carId);

} // namespace scenes

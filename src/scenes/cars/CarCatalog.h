// The fifteen cars as data, read from assets/cars.json: maker, model name and price for the
// garage, body sizes for the model builder, and the driving values the vehicle kit takes.
#pragma once

#include "platform/engine/Math.h"
#include "platform/vehicle/CarTuning.h"

#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace scenes {

// What the body builder needs beyond the kit's wheel layout, in metres. The model stands on
// the ground at y = 0 with its body centred on z = 0.
struct CarBodySize {
    float length = 4.2f, width = 1.85f, height = 1.8f; // roof height above the ground
    float floorHeight = 0.45f;                         // underside of the body above the ground
    float axleShift = 0; // how far the middle between the axles lies ahead of the body's
    float rimRadius = 0.22f;
};

struct CarEntry {
    std::string name;         // plain Latin name, for logs and tests
    std::string maker, model; // player texts, shaped Persian
    std::string body;         // the model recipe's name
    int price = 0;
    CarBodySize size;
    vehicle::CarTuning tuning; // wheels, suspension, mass and drive; layout filled by the factory
    std::vector<float> SteerAngle{0.3f, 0.4f, 0.5f, 0.6f, 0.7f}; // assistance per steering stage
    engine::Color bodyColor{0.8f, 0.8f, 0.8f, 1}, rimColor{0.75f, 0.75f, 0.78f, 1};
};

// The cars in garage order (car id = position). A missing or malformed file is logged and
// gives an empty list; a malformed entry is logged and stands in as a default car.
std::vector<CarEntry> LoadCarCatalog(engine::Engine& engine);

} // namespace scenes

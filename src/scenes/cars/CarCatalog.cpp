// Reading assets/cars.json.
#include "scenes/cars/CarCatalog.h"

#include "scenes/AssetJson.h"

#include "platform/engine/Engine.h"

#include <nlohmann/json.hpp>

namespace scenes {

using nlohmann::json;

namespace {

// The field's current value is also the fallback, so a missing key keeps the default from the
// struct. A value of the wrong type throws, which LoadCarCatalog catches.
void Read(const json& from, const char* key, float& into) {
    into = from.value(key, into);
}

CarEntry ToEntry(const json& car) {
    CarEntry entry;
    entry.name = car.value("name", "");
    entry.maker = car.value("maker", "");
    entry.model = car.value("model", "");
    entry.body = car.value("body", "");
    entry.price = car.value("price", 0);

    CarBodySize& size = entry.size;
    Read(car, "length", size.length);
    Read(car, "width", size.width);
    Read(car, "height", size.height);
    Read(car, "floorHeight", size.floorHeight);
    Read(car, "axleShift", size.axleShift);
    Read(car, "rimRadius", size.rimRadius);

    vehicle::CarTuning& t = entry.tuning;
    t.name = entry.name;
    Read(car, "massKg", t.massKg);
    Read(car, "wheelBase", t.wheelBase);
    Read(car, "trackWidth", t.trackWidth);
    Read(car, "wheelRadius", t.wheelRadius);
    Read(car, "wheelWidth", t.wheelWidth);
    Read(car, "maxEngineTorque", t.maxEngineTorque);
    Read(car, "brakeTorque", t.brakeTorque);
    Read(car, "handbrakeTorque", t.handbrakeTorque);
    Read(car, "maxSteerAngle", t.maxSteerAngle);
    Read(car, "grip", t.grip);
    Read(car, "dragArea", t.dragArea);
    // Stored as a number that must follow DriveType's own numbering; 1 applies when the key is
    // missing.
    t.driveType = static_cast<vehicle::DriveType>(car.value("driveType", 1));
    // A car without this object reads from an empty one, so the tuning's defaults stay.
    const json& suspension = car.value("suspension", json::object());
    Read(suspension, "distance", t.suspensionDistance);
    Read(suspension, "spring", t.spring);
    Read(suspension, "damper", t.damper);
    Read(suspension, "targetPosition", t.targetPosition);
    Read(car, "finalDriveRatio", t.drivetrain.finalDriveRatio);

    std::vector<float> stages = car.value("SteerAngle", std::vector<float>{});
    // An empty or missing list keeps the default stages, so front() below has an element to read.
    if (!stages.empty()) entry.SteerAngle = std::move(stages);
    // The garage's stage 0 is the strength the car is delivered with.
    t.steerHelperAngular = t.steerHelperLinear = entry.SteerAngle.front();
    entry.bodyColor = ColorFromJson(car.value("bodyColor", json()), entry.bodyColor);
    entry.rimColor = ColorFromJson(car.value("rimColor", json()), entry.rimColor);
    return entry;
}

} // namespace

std::vector<CarEntry> LoadCarCatalog(engine::Engine& engine) {
    json data = ReadAssetJson(engine, "cars.json");
    std::vector<CarEntry> cars;
    if (!data.contains("cars")) {
        // An empty document returns the empty list without a further message here.
        if (!data.empty()) engine.log().Error("cars.json has no cars");
        return cars;
    }
    for (const json& car : data["cars"]) {
        // Caught per entry, so one bad car does not cost the rest.
        try {
            cars.push_back(ToEntry(car));
        } catch (const json::exception& e) {
            engine.log().Error(std::string("cars.json: ") + e.what());
            // The car id is the position in the list, so a failed entry must still take its place:
            // if the third is malformed, the fourth keeps id 3. The half-read entry is dropped and
            // a default one added.
            cars.emplace_back();
        }
    }
    return cars;
}

} // namespace scenes

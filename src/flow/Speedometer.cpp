// Speed and gear, rewritten only when what they show changes.
#include "flow/Speedometer.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/vehicle/VehicleOptions.h"

#include <cmath>

namespace kestrion {

// Reads the car's speed and gear each frame and compares them with the values last shown, so the
// texts are assigned only on a change. The car is looked up by tag while none is set.
KES_REFLECT(Speedometer) {
    t.Field("Car", &Speedometer::Car);
    t.Field("SpeedText", &Speedometer::SpeedText);
    t.Field("GearText", &Speedometer::GearText);
}

std::string GearLabel(int gear, bool automatic) {
    if (gear < 0) return "R";
    if (gear == 0) return "N";
    return (automatic ? "A" : "") + std::to_string(gear);
}

void Speedometer::LateUpdate() {
    if (!Car)
        if (engine::GameObject* car = engine().FindWithTag("PlayerCar"))
            Car = car->GetComponent<vehicle::CarController>();
    const vehicle::CarController* car = Car.get();
    // Rounded to the nearest whole number, so 59.6 shows as 60. Without a car the speed is 0 and
    // the gear label empty.
    int kmh = car ? static_cast<int>(std::lround(car->speedKmh())) : 0;
    std::string gear =
        car ? GearLabel(car->gear(), engine().Service<vehicle::VehicleOptions>().automaticGearbox)
            : "";
    // The remembered speed starts at -1, which no standing car gives, so the first frame writes
    // even a 0.
    if (kmh != shownKmh_ && SpeedText) SpeedText->text = std::to_string(kmh);
    if (gear != shownGear_ && GearText) GearText->text = gear;
    shownKmh_ = kmh;
    shownGear_ = std::move(gear);
}

} // namespace kestrion

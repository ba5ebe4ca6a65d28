// The driving screen's speed and gear readout for the car being driven: its speed in km/h
// and its gear as GearLabel writes it.
#pragma once

#include "platform/engine/Component.h"
#include "platform/ui/Text.h"
#include "platform/vehicle/CarController.h"

#include <string>

namespace kestrion {

// "R" in reverse, "N" in neutral (gear 0), otherwise the gear's number, after an "A" while
// the gearbox shifts by itself: "A3" in automatic, "3" in manual.
std::string GearLabel(int gear, bool automatic);

class Speedometer : public engine::Component {
    KES_COMPONENT(Speedometer, engine::Component)

public:
    engine::Ref<vehicle::CarController> Car; // the "PlayerCar" when not set
    engine::Ref<engine::Text> SpeedText;
    engine::Ref<engine::Text> GearText;

    void LateUpdate() override;

private:
    int shownKmh_ = -1;
    std::string shownGear_;
};

} // namespace kestrion

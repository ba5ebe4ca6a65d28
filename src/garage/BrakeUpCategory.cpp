// Brake stages on the controller's brake torque; the percentages are the engine's list.
#include "garage/BrakeUpCategory.h"

#include "foundation/ProfileKeys.h"
#include "garage/EngineUpCategory.h"
#include "garage/TorqueStages.h"

namespace kestrion {

// Ties the shared stage logic to a car's brake torque: the constructor supplies the keys, the
// controller field and the slider, and StageValue supplies the new torque. The percentages are
// looked up in the engine category on each call, so editing EngineUp_Levels changes the brakes as
// well.
KES_REFLECT(BrakeUpCategory) {
    using C = BrakeUpCategory;
    RegisterManager(t);
    t.Handler("BrakeUp", &C::BrakeUp);
    t.Field<int>("BrakeUpId", &C::highlighted);
    t.Field<std::vector<int>>("BrakeUpPrice", &C::prices);
    t.Field<std::vector<engine::Ref<engine::GameObject>>>("BrakeUpLock", &C::locks);
    t.Field<std::vector<engine::Ref<engine::GameObject>>>("BrakeUpActive", &C::inUseMarkers);
    t.Field<int>("CurrentBrakeUpId", &C::declaredCurrent);
}

BrakeUpCategory::BrakeUpCategory(SportiMenuManager& garage)
    : StageCategory(
          garage, kInfo,
          {keys::BrakeUp, keys::BrakeUpIsBuyed, keys::BrakeStage, keys::BrakeUpIdActivate},
          {&vehicle::CarController::brakeTorque, &SportiMenuManager::BrakePowerSlider2,
           kTorqueBarFull}) {}

// Without an engine category in the garage this returns false and leaves value untouched.
bool BrakeUpCategory::StageValue(int stage, float current, float& value) const {
    const EngineUpCategory* engineStages = garage.Find<EngineUpCategory>();
    return engineStages && RaiseByStage(engineStages->EngineUp_Levels, stage, current, value);
}

} // namespace kestrion

// Engine stages on the controller's maximum engine torque.
#include "garage/EngineUpCategory.h"

#include "foundation/ProfileKeys.h"
#include "garage/TorqueStages.h"

namespace kestrion {

// Ties the shared stage logic to a car's maximum engine torque, with keys, controller field and
// slider passed in the constructor. StageValue hands the stage and the current torque to
// RaiseByStage, together with the percentage list that is filled through reflection.
KES_REFLECT(EngineUpCategory) {
    using C = EngineUpCategory;
    RegisterManager(t);
    t.Handler("EngineUp", &C::EngineUp);
    t.Field<int>("EngineUpId", &C::highlighted);
    t.Field<std::vector<int>>("EngineUpPrice", &C::prices);
    t.Field<std::vector<engine::Ref<engine::GameObject>>>("EngineUpLock", &C::locks);
    t.Field<std::vector<engine::Ref<engine::GameObject>>>("EngineUpActive", &C::inUseMarkers);
    // The brake stages read this list too, so a change to its length or values affects both
    // categories.
    t.Field("EngineUp_Levels", &C::EngineUp_Levels);
    t.Field<int>("CurrentEngineUpId", &C::declaredCurrent);
}

EngineUpCategory::EngineUpCategory(SportiMenuManager& garage)
    : StageCategory(
          garage, kInfo,
          {keys::EngineUp, keys::EngineUpIsBuyed, keys::EngineStage, keys::EngineUpIdActivate},
          {&vehicle::CarController::maxEngineTorque, &SportiMenuManager::EnginePowerSlider2,
           kTorqueBarFull}) {}

bool EngineUpCategory::StageValue(int stage, float current, float& value) const {
    return RaiseByStage(EngineUp_Levels, stage, current, value);
}

} // namespace kestrion

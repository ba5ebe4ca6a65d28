// Steering stages on the controller's two steering assistance strengths (always equal).
#include "garage/SteerAngleCategory.h"

#include "foundation/ProfileKeys.h"
#include "platform/prefs/PrefStore.h"

namespace kestrion {

// Sets steering strength to the figure the viewed car's record lists for a stage, whatever the
// current setting is. A stage needs both a price and an entry in that record. Choosing a bought
// stage stores it as the one in use and refreshes; an unbought one is only previewed, and the
// inherited Buy sells it if it is next in order.
KES_REFLECT(SteerAngleCategory) {
    using C = SteerAngleCategory;
    RegisterManager(t);
    t.Handler("SteerAngle", &C::SteerAngle);
    t.Field<int>("SteerAngleId", &C::highlighted);
    t.Field<std::vector<int>>("SteerAnglePrice", &C::prices);
    t.Field<std::vector<engine::Ref<engine::GameObject>>>("SteerAngleLock", &C::locks);
    t.Field<std::vector<engine::Ref<engine::GameObject>>>("SteerAngleActive", &C::inUseMarkers);
    t.Field<int>("CurrentSteerAngleId", &C::declaredCurrent);
}

SteerAngleCategory::SteerAngleCategory(SportiMenuManager& garage)
    : StageCategory(
          garage, kInfo,
          {keys::SteerAngle, keys::SteerAngleIsBuyed, keys::SteerStage, keys::SteerAngleIdActivate},
          {&vehicle::CarController::steerHelperAngular, &SportiMenuManager::SteerPowerSlider2,
           1.f}) {}

bool SteerAngleCategory::StageValue(int stage, float, float& value) const {
    const CarSportiManager* record = garage.ViewedRecord();
    if (!record || !IsStage(stage) || stage >= static_cast<int>(record->SteerAngle.size()))
        return false;
    value = record->SteerAngle[static_cast<size_t>(stage)];
    return true;
}

void SteerAngleCategory::Stage(int id) {
    float value = 0;
    if (!StageValue(id, 0, value)) return;
    highlighted = id;
    SetPreview(value);
    if (IsStageBought(id)) {
        ShowPrice(0);
        // Both keys must be written before Refresh, which reads them for the marker and the
        // controller. The highest stage is left alone, so going back from 3 to 1 still leaves 4 as
        // the next for sale.
        prefs().SetInt(keys().inUse(car()), id);
        prefs().SetFloat(keys().fitted(car()), value);
        Refresh();
    } else {
        ShowPrice(prices[static_cast<size_t>(id)]);
        ShowBuyButton(false);
    }
    ShowBuyButtonForNext(id);
}

} // namespace kestrion

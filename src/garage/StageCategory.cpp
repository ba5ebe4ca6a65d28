// The stage steps shared by engine, brake and steering.
#include "garage/StageCategory.h"

#include "platform/prefs/PrefStore.h"

namespace kestrion {

namespace {
// Previews a stage, sells it and puts its value on the viewed car's controller. Stage changes only
// the highlighted number, the preview bar and the purchase panel. Buy stores the value and the
// stage numbers per car, and Refresh copies the stored value to the controller, so a purchase
// takes effect through the saved keys and these must be written before Refresh runs.
constexpr char kLockedNotice[] = "!ﺪﺷﺎﺒﯿﻣ ﻞﻔﻗ ﺮﻈﻧ ﺩﺭﻮﻣ ﻢﺘﯾﺁ";
} // namespace

KES_REFLECT(StageCategory) {}

// With four prices a stored 7 reads as 0, so callers can compare stages without a range check of
// their own.
int StageCategory::StoredStage(const std::string& key) const {
    int stage = prefs().GetInt(key);
    return IsStage(stage) ? stage : 0;
}

float* StageCategory::Setting() const {
    vehicle::CarController* controller = garage.ViewedController();
    return controller ? &(controller->*target_.setting) : nullptr;
}

void StageCategory::SetPreview(float value) const {
    if (const auto& bar = garage.*target_.previewBar)
        bar->SetFillAmount(value / target_.barDivisor);
}

void StageCategory::Stage(int id) {
    if (!IsStage(id) || StageInUse() >= id) return;
    float* setting = Setting();
    float value = 0;
    if (!setting || !StageValue(id, *setting, value)) return;
    highlighted = id;
    SetPreview(value);
    ShowPrice(prices[static_cast<size_t>(id)]);
    // With stage 1 as the highest bought, previewing stage 3 shows its price but no buy button.
    ShowBuyButtonForNext(id);
}

void StageCategory::Open() {
    prefs().SetInt(keys_.bought(0, car()), kBoughtMark); // stage 0 comes with the car
    GarageCategory::Open();
    ShowBuyButton(false);
    ShowLocks(locks, [this](int i) { return IsStageBought(i); });
}

void StageCategory::Refresh() {
    if (IsStage(highlighted)) {
        if (IsStageBought(highlighted)) {
            ShowPrice(0);
            ShowBuyButton(false);
        } else {
            ShowPrice(prices[static_cast<size_t>(highlighted)]);
        }
    }
    garage.CarInfo();
    std::string fitted = keys_.fitted(car());
    // A car with no stored value keeps the setting its controller has. CarInfo runs again after
    // the change because the first call came before it.
    if (float* setting = Setting(); setting && prefs().HasKey(fitted)) {
        *setting = prefs().GetFloat(fitted);
        garage.CarInfo();
    }
    for (const auto& marker : inUseMarkers)
        if (marker) marker->SetActive(false);
    if (size_t inUse = static_cast<size_t>(StageInUse());
        inUse < inUseMarkers.size() && inUseMarkers[inUse])
        inUseMarkers[inUse]->SetActive(true);
}

void StageCategory::Special() {
    garage.Notice(kLockedNotice);
}

void StageCategory::Buy() {
    // Only the stage after the highest bought one: nothing skips or lowers a stage.
    if (!IsStage(highlighted) || highlighted != HighestStage() + 1) return;
    float* setting = Setting();
    float value = 0;
    // This comes before Pay so that no coins go for a stage that has no value or no controller.
    // Where stages are percentages they build on the current setting: two of 10 percent take 400
    // to 440, then 484.
    if (!setting || !StageValue(highlighted, *setting, value)) return;
    if (!Pay(prices[static_cast<size_t>(highlighted)])) return;
    int car = this->car();
    prefs().SetInt(keys_.bought(highlighted, car), kBoughtMark);
    if (static_cast<size_t>(highlighted) < locks.size() && locks[static_cast<size_t>(highlighted)])
        locks[static_cast<size_t>(highlighted)]->SetActive(false);
    prefs().SetFloat(keys_.fitted(car), value);
    prefs().SetInt(keys_.highest(car), highlighted);
    prefs().SetInt(keys_.inUse(car), highlighted);
    Refresh();
}

} // namespace kestrion

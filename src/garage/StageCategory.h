// A performance category: a row of stages bought strictly in order, stage 0 free, each raising
// one setting of the viewed car's vehicle controller and storing the result per car. Engine
// and brake use it as it is; steering departs in how stages are chosen and what they are worth.
#pragma once

#include "garage/GarageCategory.h"

#include <string>
#include <vector>

namespace kestrion {

struct StageKeys {
    std::string (*bought)(int stage, int car); // 3 once bought
    std::string (*fitted)(int car);            // float: the value put on the controller
    std::string (*highest)(int car);           // the highest stage bought
    std::string (*inUse)(int car);             // the stage in use
};

// The controller setting a category tunes, and the bars that show it.
struct StageTarget {
    float vehicle::CarController::*setting;
    engine::Ref<engine::Image> SportiMenuManager::*previewBar;
    float barDivisor; // the setting that fills the bar
};

class StageCategory : public GarageCategory {
    KES_COMPONENT(StageCategory, GarageCategory)

public:
    // Registered by each category under its own names.
    int highlighted = 0; // "<Category>Id": the stage chosen last
    std::vector<int> prices;
    std::vector<engine::Ref<engine::GameObject>> locks;
    std::vector<engine::Ref<engine::GameObject>> inUseMarkers;
    int declaredCurrent = 0; // "Current<Category>Id", read by nothing

    // The stage handler: previews stage `id`; stages at or below the one in use are ignored.
    virtual void Stage(int id);

    // Stored stages, read as stage 0 when out of range.
    int HighestStage() const { return StoredStage(keys_.highest(car())); }
    int StageInUse() const { return StoredStage(keys_.inUse(car())); }

protected:
    StageCategory(SportiMenuManager& garage, const CategoryInfo& info, StageKeys keys,
                  StageTarget target)
        : GarageCategory(garage, info), keys_(keys), target_(target) {}

    // What stage `stage` makes of the setting, from its current value; false if it has none.
    virtual bool StageValue(int stage, float current, float& value) const = 0;

    void Open() override;
    void Refresh() override;
    void Special() override;
    void Buy() override;

    bool IsStage(int id) const { return id >= 0 && id < static_cast<int>(prices.size()); }
    bool IsStageBought(int id) const { return IsBought(keys_.bought(id, car())); }
    float* Setting() const;
    void SetPreview(float value) const;
    void ShowBuyButtonForNext(int id) const { ShowBuyButton(id == HighestStage() + 1); }

    const StageKeys& keys() const { return keys_; }

private:
    int StoredStage(const std::string& key) const;

    StageKeys keys_;
    StageTarget target_;
};

} // namespace kestrion

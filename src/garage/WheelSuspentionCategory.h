// Suspension height: a front and a rear slider that set where the viewed car's wheel colliders
// rest along their travel (target position = 1 - the slider value). One price buys the pair.
#pragma once

#include "garage/GarageCategory.h"

namespace kestrion {

class WheelSuspentionCategory : public GarageCategory {
    KES_COMPONENT(WheelSuspentionCategory, GarageCategory)

public:
    static constexpr CategoryInfo kInfo{9, "WheelSuspentionManager", "ﻉﺎﻔﺗﺭﺍ ﻢﯿﻈﻨﺗ",
                                        "SuspetionMenuAnim"};
    static constexpr float kDefaultSetting = 0.47f; // a car with no bought setting

    explicit WheelSuspentionCategory(SportiMenuManager& garage) : GarageCategory(garage, kInfo) {}

    int WheelSuspentionPrice = 0;
    engine::Ref<engine::Slider> FrontSuspentionSlider, RearSuspentionSlider;
    float LastFrontSuspention = 0, LastRearSuspention = 0; // settings when the menu opened
    bool isLastest = false;                                // the menu is open
    int WheelSuspentionId = 0;                             // read by nothing

    // Slider handlers: show the price and the buy button, then move the axle.
    void FrontWheelSuspention();
    void RearWheelSuspention();
    // Set a slider and its axle's two wheel colliders.
    void ChangeForntSuspention(float Value);
    void ChangeRearSuspention(float Value);

protected:
    void Open() override;
    void Close() override;
    void Refresh() override;
    void Buy() override;

private:
    void SetAxle(const engine::Ref<engine::Slider>& slider, float value, bool front);
    void ShowPurchase();
};

} // namespace kestrion

// Tyre width: a front and a rear slider that scale the viewed car's visual wheels sideways
// (the x of their local scale). One price buys the pair.
#pragma once

#include "garage/GarageCategory.h"

namespace kestrion {

class WheelWidthCategory : public GarageCategory {
    KES_COMPONENT(WheelWidthCategory, GarageCategory)

public:
    static constexpr CategoryInfo kInfo{8, "WheelWidthManager", "ﮏﯿﺘﺳﻻ ﯼﺎﻨﻬﭘ", "WheelWidthAnim"};

    explicit WheelWidthCategory(SportiMenuManager& garage) : GarageCategory(garage, kInfo) {}

    int WheelWidthPrice = 0;
    engine::Ref<engine::Slider> FrontwidthSlider, RearwidthSlider;
    float LastFrontwidth = 0, LastRearwidth = 0; // widths when the menu was opened
    int WheelWidthId = 0;                        // read by nothing

    // Slider handlers: show the price and the buy button, then scale the axle's wheels.
    void FrontWheelWidth();
    void RearWheelWidth();

protected:
    void Open() override;
    void Refresh() override;
    void Buy() override;

private:
    void ShowPurchase();
    // Sets the slider (clamped to its range) and scales the axle's two wheels to it.
    void SetAxle(const engine::Ref<engine::Slider>& slider, float width, bool front);
    void ScaleAxle(float width, bool front);
};

} // namespace kestrion

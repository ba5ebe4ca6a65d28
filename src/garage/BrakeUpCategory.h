// Brake stages: each raises the viewed car's brake torque by the engine stages' percentages.
#pragma once

#include "garage/StageCategory.h"

namespace kestrion {

class BrakeUpCategory : public StageCategory {
    KES_COMPONENT(BrakeUpCategory, StageCategory)

public:
    static constexpr CategoryInfo kInfo{17, "BrakeUpManager", "ﺰﻣﺮﺗ ﺎﻘﺗﺭﺍ", "BrakeUpMenuAnim"};

    explicit BrakeUpCategory(SportiMenuManager& garage);

    void BrakeUp(int id) { Stage(id); }

protected:
    bool StageValue(int stage, float current, float& value) const override;
};

} // namespace kestrion

// Engine stages: each raises the viewed car's maximum engine torque by its percentage.
#pragma once

#include "garage/StageCategory.h"

namespace kestrion {

class EngineUpCategory : public StageCategory {
    KES_COMPONENT(EngineUpCategory, StageCategory)

public:
    static constexpr CategoryInfo kInfo{16, "EngineUpManager", "ﺭﻮﺗﻮﻣ ﺎﻘﺗﺭﺍ", "EngineUpMenuAnim"};

    explicit EngineUpCategory(SportiMenuManager& garage);

    std::vector<int> EngineUp_Levels; // percent per stage; the brake stages use it too

    void EngineUp(int id) { Stage(id); }

protected:
    bool StageValue(int stage, float current, float& value) const override;
};

} // namespace kestrion

// Steering stages: each gives the viewed car the steering assistance strength its rig record
// lists for that stage. Unlike engine and brake, any bought stage can be chosen again, the
// free stage 0 included, and the value is used as it is.
#pragma once

#include "garage/StageCategory.h"

namespace kestrion {

class SteerAngleCategory : public StageCategory {
    KES_COMPONENT(SteerAngleCategory, StageCategory)

public:
    static constexpr CategoryInfo kInfo{18, "SteerAngleManager", "ﻥﺎﻣﺮﻓ ﺎﻘﺗﺭﺍ",
                                        "SteerAngleMenuAnim"};

    explicit SteerAngleCategory(SportiMenuManager& garage);

    void Stage(int id) override;
    void SteerAngle(int id) { Stage(id); }

protected:
    bool StageValue(int stage, float current, float& value) const override;
};

} // namespace kestrion

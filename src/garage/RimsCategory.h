// Rims: fourteen rim styles, each a set of four rims in the car's rig record; style 0 is free.
#pragma once

#include "garage/ItemCategory.h"

namespace kestrion {

class RimsCategory : public ItemCategory {
    KES_COMPONENT(RimsCategory, ItemCategory)

public:
    static constexpr int kStyleCount = 14;
    static constexpr CategoryInfo kInfo{7, "RimsManager", "ﮓﻨﯾﺭ", "RimMenuAnim"};

    explicit RimsCategory(SportiMenuManager& garage);

    // Shows style `RimId` on all four wheels of the viewed car; no style, no change.
    void RimCheck(int RimId);
    void Rims(int id) { Item(id); }

protected:
    void Fit(int item) override { RimCheck(item); }
};

} // namespace kestrion

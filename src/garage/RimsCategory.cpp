// Rim styles: switching the record's rim sets and the rim purchase.
#include "garage/RimsCategory.h"

#include "foundation/ProfileKeys.h"

namespace kestrion {

// Shows one of fourteen rim styles on the viewed car by toggling rim objects that all exist in its
// record, while ItemCategory handles the items and reaches RimCheck through Fit.
KES_REFLECT(RimsCategory) {
    RegisterManager(t);
    t.Handler("Rims", &RimsCategory::Rims);
    t.Handler("RimCheck", &RimsCategory::RimCheck);
    t.Field<int>("RimsId", &RimsCategory::highlighted);
    t.Field<std::vector<int>>("RimsPrice", &RimsCategory::prices);
    t.Field<std::vector<engine::Ref<engine::GameObject>>>("RimsLock", &RimsCategory::locks);
}

RimsCategory::RimsCategory(SportiMenuManager& garage)
    : ItemCategory(garage, kInfo, {keys::Rims, keys::RimsIsBuyed}, {.freeFirstItem = true}) {}

void RimsCategory::RimCheck(int RimId) {
    CarSportiManager* record = garage.ViewedRecord();
    if (!record || RimId < 0 || RimId >= kStyleCount) return;
    const CarSportiManager::Objects* sets[kStyleCount] = {
        &record->Rim1,  &record->Rim2,  &record->Rim3,  &record->Rim4, &record->Rim5,
        &record->Rim6,  &record->Rim7,  &record->Rim8,  &record->Rim9, &record->Rim10,
        &record->Rim11, &record->Rim12, &record->Rim13, &record->Rim14};
    // Exactly one style may stay active per wheel. RimId counts from 0, so 3 shows the objects of
    // Rim4 and hides the other thirteen styles. A set with fewer than four entries or a null one
    // is skipped for that wheel.
    for (size_t wheel = 0; wheel < 4; ++wheel)
        for (int style = 0; style < kStyleCount; ++style) {
            const CarSportiManager::Objects& set = *sets[style];
            if (wheel < set.size() && set[wheel]) set[wheel]->SetActive(style == RimId);
        }
}

} // namespace kestrion

// Horns: a row of horn clips bought per car. Choosing a horn only plays it; the car's horn is
// the one bought last (horn 0, free, before any purchase), which levels and free roam sound.
#pragma once

#include "garage/ItemCategory.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"

#include <memory>
#include <vector>

namespace kestrion {

class HornSoundCategory : public ItemCategory {
    KES_COMPONENT(HornSoundCategory, ItemCategory)

public:
    static constexpr CategoryInfo kInfo{5, "HornSoundManager", "ﻕﻮﺑ", "HornMenuAnim"};

    std::vector<std::shared_ptr<engine::AudioClip>> HornClips; // by horn id
    engine::Ref<engine::AudioSource> CurrentClip;              // plays the preview

    explicit HornSoundCategory(SportiMenuManager& garage);

    // Highlights horn `id`, shows its price and plays it; stores nothing.
    void HornSound(int id);

protected:
    void Fit(int) override {} // a horn puts nothing on the car
};

} // namespace kestrion

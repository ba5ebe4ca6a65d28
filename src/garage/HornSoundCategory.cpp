// The horn category: previews by playing, purchases by the protocol.
#include "garage/HornSoundCategory.h"

#include "foundation/ProfileKeys.h"

namespace kestrion {

// Binds horns to the shared item steps. Choosing one only highlights and plays it: unlike Item,
// HornSound writes no fitted key, so a horn becomes the car's through the inherited Buy.
KES_REFLECT(HornSoundCategory) {
    using C = HornSoundCategory;
    RegisterManager(t);
    t.Handler("HornSound", &C::HornSound);
    t.Field<int>("HornSoundId", &C::highlighted);
    t.Field<std::vector<int>>("HornSoundPrice", &C::prices);
    t.Field<std::vector<engine::Ref<engine::GameObject>>>("HornsLock", &C::locks);
    t.Field("HornClips", &C::HornClips);
    t.Field("CurrentClip", &C::CurrentClip);
}

HornSoundCategory::HornSoundCategory(SportiMenuManager& garage)
    : ItemCategory(garage, kInfo, {keys::HornSound, keys::HornSoundIsBuyed},
                   {.freeFirstItem = true}) {}

void HornSoundCategory::HornSound(int id) {
    if (!IsItem(id)) return Log(std::string(kInfo.manager) + ": no horn " + std::to_string(id));
    highlighted = id;
    Manager(2);
    // Prices and clips are separate lists: with 6 prices and 5 clips, horn 5 is highlighted but
    // stays silent.
    if (!CurrentClip || static_cast<size_t>(id) >= HornClips.size()) return;
    CurrentClip->clip = HornClips[static_cast<size_t>(id)];
    CurrentClip->Play();
}

} // namespace kestrion

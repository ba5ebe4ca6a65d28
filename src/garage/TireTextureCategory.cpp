// Tyre treads on the viewed car's tyre material.
#include "garage/TireTextureCategory.h"

#include "foundation/ProfileKeys.h"

namespace kestrion {

// Puts a chosen tread picture on the viewed car's tyre material. The handler passes the tread
// number to the inherited item steps, and Fit supplies the part that is special to tyres.
KES_REFLECT(TireTextureCategory) {
    using C = TireTextureCategory;
    RegisterManager(t);
    t.Handler("TireTexture", &C::TireTexture);
    t.Field<int>("TireTextureId", &C::highlighted);
    t.Field("TireTextures", &C::TireTextures);
    t.Field<std::vector<int>>("TireTexturePrice", &C::prices);
    t.Field<std::vector<engine::Ref<engine::GameObject>>>("TiresLock", &C::locks);
    t.Field("CarTireMaterial", &C::CarTireMaterial);
}

TireTextureCategory::TireTextureCategory(SportiMenuManager& garage)
    : ItemCategory(garage, kInfo, {keys::TireTexture, keys::TireTextureIsBuyed},
                   {.freeFirstItem = true}) {}

// Two lists with different indexes meet here: treads by item number, materials by car id. A number
// outside either list, or an empty material entry, leaves the tyres as they are.
void TireTextureCategory::Fit(int item) {
    size_t id = static_cast<size_t>(car());
    if (item < 0 || item >= static_cast<int>(TireTextures.size())) return;
    if (id < CarTireMaterial.size() && CarTireMaterial[id])
        CarTireMaterial[id]->SetMainTexture(TireTextures[static_cast<size_t>(item)]);
}

} // namespace kestrion

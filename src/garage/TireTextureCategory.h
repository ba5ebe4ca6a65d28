// Tyre treads: a tread picture as the main texture of the viewed car's tyre material. Tread 0
// is free: opening the menu marks it bought.
#pragma once

#include "garage/ItemCategory.h"
#include "platform/render/Material.h"

namespace kestrion {

class TireTextureCategory : public ItemCategory {
    KES_COMPONENT(TireTextureCategory, ItemCategory)

public:
    static constexpr CategoryInfo kInfo{3, "TireTextureManager", "ﺮﯾﺎﺗ", "TireTextureMenuAnim"};

    explicit TireTextureCategory(SportiMenuManager& garage);

    std::vector<std::shared_ptr<engine::Texture2D>> TireTextures;
    std::vector<std::shared_ptr<engine::Material>> CarTireMaterial; // by car id

    void TireTexture(int id) { Item(id); }

protected:
    void Fit(int item) override;
};

} // namespace kestrion

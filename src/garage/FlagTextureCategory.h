// Flags: a flag picture on the flag pole of the viewed car. "IsFlag" + car shows or hides the
// flag apart from which flag is fitted; removing it keeps it bought.
#pragma once

#include "garage/ItemCategory.h"
#include "platform/render/Texture2D.h"

namespace kestrion {

class FlagTextureCategory : public ItemCategory {
    KES_COMPONENT(FlagTextureCategory, ItemCategory)

public:
    static constexpr CategoryInfo kInfo{4, "FlagTextureManager", "ﻢﭼﺮﭘ", "FlagMenuAnim"};

    explicit FlagTextureCategory(SportiMenuManager& garage);

    std::vector<std::shared_ptr<engine::Texture2D>> FlagTextures;
    std::vector<engine::Ref<engine::GameObject>> FlagsObject; // by car id

    // Shows flag `id` on the car and the purchase panel; a bought one is fitted at once.
    void FlagTexture(int id);

protected:
    void Fit(int item) override;
    void Fitted(int item) override;
    void Open() override;
    void Refresh() override;
    void Special() override; // takes the flag off

private:
    void ShowFlag(bool shown) const;
    void ShowPurchasePanel(bool shown) const;
};

} // namespace kestrion

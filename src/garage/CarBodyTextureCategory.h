// Body decals: a decorated body material shown on the viewed car's body mesh instead of its
// paint. "IsTextured" + car says which of the two the body shows; the paint shop clears it.
#pragma once

#include "garage/ItemCategory.h"

namespace kestrion {

class CarBodyTextureCategory : public ItemCategory {
    KES_COMPONENT(CarBodyTextureCategory, ItemCategory)

public:
    static constexpr CategoryInfo kInfo{2, "CarBodyTextureManager", "ﻪﻧﺪﺑ ﺐﺴﭼﺮﺑ",
                                        "BodyTextureMenuAnim"};

    explicit CarBodyTextureCategory(SportiMenuManager& garage);

    // Shows decal `id` on the body; a bought one is fitted and switched on at once.
    void CarBodyTexture(int id);

protected:
    void Fit(int item) override;
    void Fitted(int item) override;
    void Open() override;
    void Refresh() override;

private:
    // The paint shop's copies of the body's look onto car 10's cabin and car 13's grille.
    void SyncBodyParts(int cabinMode) const;
};

} // namespace kestrion

// Body paint: the body picker on the car's paint material, with the decal interplay (the menu
// shows the paint over a fitted decal; buying or resetting takes the decal off) and the cabin
// of car 10 and grille of car 13 following the body.
#pragma once

#include "garage/CUIColorPicker.h"
#include "garage/PaintCategory.h"

namespace kestrion {

class CarBodyColorCategory : public PaintCategory {
    KES_COMPONENT(CarBodyColorCategory, PaintCategory)

public:
    static constexpr CategoryInfo kInfo{0, "CarBodyColorManager", "ﻪﻧﺪﺑ ﮓﻧﺭ", "ColorMenuAnim"};

    engine::Ref<CUIColorPicker> CCPScript;
    engine::Color CurrentCarColor, BodyColorReflect; // declared for the scene; nothing reads them

    explicit CarBodyColorCategory(SportiMenuManager& garage);

    // The slider's strength on the body paint, not stored.
    void ChangeReflectColor() { ShowReflection(SliderValue()); }

protected:
    HsvColorPicker* Picker() const override { return CCPScript.get(); }
    void Opening() override;
    void Opened() override;
    void Restored() override;
    void Stored(bool bought) override;
};

} // namespace kestrion

// Rim paint: the rim picker on the car's rim material.
#pragma once

#include "garage/CUIColorPicker.h"
#include "garage/PaintCategory.h"

namespace kestrion {

class CarRimColorCategory : public PaintCategory {
    KES_COMPONENT(CarRimColorCategory, PaintCategory)

public:
    static constexpr CategoryInfo kInfo{1, "CarRimColorManager", "ﮓﻨﯾﺭ ﮓﻧﺭ", "RimColorMenuAnim"};

    engine::Ref<CUIColorPicker> RimCCPScript;
    engine::Color RimColorReflect; // declared for the scene; nothing reads it

    explicit CarRimColorCategory(SportiMenuManager& garage);

    // The slider's strength on the rim paint, not stored.
    void ChangeRimReflectColor() { ShowReflection(SliderValue()); }

protected:
    HsvColorPicker* Picker() const override { return RimCCPScript.get(); }
};

} // namespace kestrion

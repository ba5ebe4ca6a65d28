// Window tint: the window picker on the car's glass. The factory tint is the garage's own
// (`CarWindowDefault`), the reflection is the alpha of the glass's reflection colour, and the
// slider stores its strength at once, without a purchase.
#pragma once

#include "garage/CUIColorPickerWin.h"
#include "garage/PaintCategory.h"

namespace kestrion {

class WindowColorCategory : public PaintCategory {
    KES_COMPONENT(WindowColorCategory, PaintCategory)

public:
    static constexpr CategoryInfo kInfo{6, "WindowColorManager", "ﻪﺸﯿﺷ ﮓﻧﺭ", "WindowColorMenuAnim"};

    engine::Ref<CUIColorPickerWin> WindowCCPScript;
    engine::Color WindowColorReflect = engine::Color::White(); // alpha: the slider's strength
    std::shared_ptr<engine::Material> CarWindowDefault;        // "_DiffuseColor": factory tint
    engine::Color CurrentWindowColor; // declared for the scene; nothing reads it

    explicit WindowColorCategory(SportiMenuManager& garage);

    // The slider's strength on the glass, stored for the viewed car at once.
    void ChangeWindowReflectColor();

protected:
    HsvColorPicker* Picker() const override { return WindowCCPScript.get(); }
    engine::Color FactoryColor() const override;
    float ReflectionFallback() const override { return kStandardReflection; }
    void ShowReflection(float strength) override;
    void Opened() override {}
    void Stored(bool) override {}
};

} // namespace kestrion

// Window tint and its reflection.
#include "garage/WindowColorCategory.h"

#include "foundation/ProfileKeys.h"
#include "platform/prefs/PrefStore.h"

namespace kestrion {

namespace {
// Adapts the inherited paint steps to windows, which carry two colours on one material: the tint
// and a reflection whose strength is its alpha. The tint's property name goes to the base class,
// while the reflection is written here. Moving the reflection slider changes the live material and
// stores the strength for the viewed car at once, with no payment.
constexpr const char* kTint = "_DiffuseColor";
constexpr const char* kReflection = "_BaseColor";
} // namespace

KES_REFLECT(WindowColorCategory) {
    using C = WindowColorCategory;
    RegisterManager(t);
    t.Handler("ChangeWindowReflectColor", &C::ChangeWindowReflectColor);
    t.Field("WindowCCPScript", &C::WindowCCPScript);
    t.Field<engine::Ref<engine::Slider>>("WindowReflectionSlider", &C::slider);
    t.Field<int>("WindowColorPrice", &C::price);
    t.Field("WindowColorReflect", &C::WindowColorReflect);
    t.Field("CarWindowDefault", &C::CarWindowDefault);
    t.Field("CurrentWindowColor", &C::CurrentWindowColor);
}

WindowColorCategory::WindowColorCategory(SportiMenuManager& garage)
    : PaintCategory(garage, kInfo,
                    {keys::WindowColorIsBuy, keys::WindowLastColor, keys::WindowBuyedColor,
                     keys::CarWindowReflect, kTint, &CarSportiManager::WindowColor, nullptr}) {}

// Reads the same property that the paint steps are given, so the default material's tint can stand
// in for the factory colour.
engine::Color WindowColorCategory::FactoryColor() const {
    return CarWindowDefault ? CarWindowDefault->GetColor(kTint) : PaintCategory::FactoryColor();
}

// Only the alpha changes; red, green and blue stay as set in the field. The field is updated even
// when there is no live material to show it.
void WindowColorCategory::ShowReflection(float strength) {
    WindowColorReflect.a = strength;
    if (MaterialRef live = LiveMaterial()) live->SetColor(kReflection, WindowColorReflect);
}

void WindowColorCategory::ChangeWindowReflectColor() {
    ShowReflection(SliderValue());
    prefs().SetFloat(keys::CarWindowReflect(car()), SliderValue());
}

} // namespace kestrion

// Body paint and what follows the body's look.
#include "garage/CarBodyColorCategory.h"

#include "foundation/ProfileKeys.h"
#include "foundation/ProfileValues.h"
#include "garage/BodyLook.h"

namespace kestrion {

// Adds to the shared paint category what is special about the body: a decal may cover the paint,
// and other parts copy the body's look. Opening the menu brings the paint to the front, Restored
// returns to the stored look, and Stored switches the decal off for good.
KES_REFLECT(CarBodyColorCategory) {
    using C = CarBodyColorCategory;
    RegisterManager(t);
    t.Handler("ChangeReflectColor", &C::ChangeReflectColor);
    t.Field("CCPScript", &C::CCPScript);
    t.Field<engine::Ref<engine::Slider>>("ReflectionSlider", &C::slider);
    t.Field<int>("BodyColorPrice", &C::price);
    t.Field<float>("CarColorReflectTemp", &C::reflectionFallback);
    t.Field("CurrentCarColor", &C::CurrentCarColor);
    t.Field("BodyColorReflect", &C::BodyColorReflect);
}

CarBodyColorCategory::CarBodyColorCategory(SportiMenuManager& garage)
    : PaintCategory(garage, kInfo,
                    {keys::BodyColorIsBuy, keys::BodyLastColor, keys::BodyBuyedColor,
                     keys::CarBodyReflect, "_BaseColor", &CarSportiManager::CarBody,
                     &CarSportiManager::CarBodyDefault}) {}

void CarBodyColorCategory::Opening() {
    // Set before the two calls below, because their mode 3 reads this flag to choose between the
    // paint and the material on the mesh.
    garage.BodyColorIsColor = true;
    garage.NissanCabinColorManager(3);
    garage.WranglerAngryColorCheck(3);
}

void CarBodyColorCategory::Opened() {
    // The paint shows over a fitted decal while the menu is open.
    BodyLook(garage).ShowOnBody(car(), LiveMaterial());
    PaintCategory::Opened();
}

void CarBodyColorCategory::Restored() {
    // Has to come before the grille call: it puts the stored material on the mesh and refreshes
    // the flag that the grille goes by.
    BodyLook(garage).ShowStoredLook(car());
    garage.WranglerAngryColorCheck(3);
}

void CarBodyColorCategory::Stored(bool bought) {
    SetBool(garage.engine(), keys::IsTextured(car()), false); // a fitted decal comes off
    PaintCategory::Stored(bought);
}

} // namespace kestrion

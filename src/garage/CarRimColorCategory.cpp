// Rim paint.
#include "garage/CarRimColorCategory.h"

#include "foundation/ProfileKeys.h"

namespace kestrion {

// Applies the shared paint category to the rims by handing it the rim keys, the "_BaseColor"
// property and two material members of the car's record. It adds no opening or storing steps,
// because no other part copies the rim colour here.
KES_REFLECT(CarRimColorCategory) {
    using C = CarRimColorCategory;
    RegisterManager(t);
    t.Handler("ChangeRimReflectColor", &C::ChangeRimReflectColor);
    t.Field("RimCCPScript", &C::RimCCPScript);
    // An inherited field under a rim name; the body paint registers the same member as
    // ReflectionSlider.
    t.Field<engine::Ref<engine::Slider>>("RimReflectionSlider", &C::slider);
    t.Field<int>("RimColorPrice", &C::price);
    t.Field<float>("RimColorReflectTemp", &C::reflectionFallback);
    t.Field("RimColorReflect", &C::RimColorReflect);
}

CarRimColorCategory::CarRimColorCategory(SportiMenuManager& garage)
    : PaintCategory(garage, kInfo,
                    {keys::RimColorIsBuy, keys::RimLastColor, keys::RimBuyedColor,
                     keys::CarRimReflect, "_BaseColor", &CarSportiManager::RimColor,
                     &CarSportiManager::RimColorDefault}) {}

} // namespace kestrion

// Registration of the rig record's fields under their names.
#include "foundation/CarSportiManager.h"

namespace kestrion {

// Binds the rig record's members to the names by which they are set from outside, in the order the
// header declares them, and computes nothing itself. A name and its member pointer must be changed
// together, and a member without a line here can't be reached by name.
KES_REFLECT(CarSportiManager) {
    using C = CarSportiManager;
    // The materials are shared pointers, so this record keeps them alive together with their other
    // holders, and a colour change on one shows wherever that same material is used.
    t.Field("CarBodyDefault", &C::CarBodyDefault);
    t.Field("CarBody", &C::CarBody);
    t.Field("RimColor", &C::RimColor);
    t.Field("RimColorDefault", &C::RimColorDefault);
    t.Field("FlagMaterial", &C::FlagMaterial);
    t.Field("WindowColor", &C::WindowColor);
    // The rim sets are separate fields, not one list, so a further style needs a new member in the
    // header and a new line here.
    t.Field("Rim1", &C::Rim1);
    t.Field("Rim2", &C::Rim2);
    t.Field("Rim3", &C::Rim3);
    t.Field("Rim4", &C::Rim4);
    t.Field("Rim5", &C::Rim5);
    t.Field("Rim6", &C::Rim6);
    t.Field("Rim7", &C::Rim7);
    t.Field("Rim8", &C::Rim8);
    t.Field("Rim9", &C::Rim9);
    t.Field("Rim10", &C::Rim10);
    t.Field("Rim11", &C::Rim11);
    t.Field("Rim12", &C::Rim12);
    t.Field("Rim13", &C::Rim13);
    t.Field("Rim14", &C::Rim14);
    t.Field("FrontWheel", &C::FrontWheel);
    t.Field("RearWheel", &C::RearWheel);
    t.Field("FrontBumpers", &C::FrontBumpers);
    t.Field("RearBumpers", &C::RearBumpers);
    t.Field("SideSkirt", &C::SideSkirt);
    t.Field("RoofBox", &C::RoofBox);
    t.Field("LightBar", &C::LightBar);
    t.Field("FrontWheelCol", &C::FrontWheelCol);
    t.Field("RearWheelCol", &C::RearWheelCol);
    // The one field that holds plain numbers; the others refer to materials, objects or
    // components.
    t.Field("SteerAngle", &C::SteerAngle);
    t.Field("FrontCity", &C::FrontCity);
    t.Field("FrontNum", &C::FrontNum);
    t.Field("FrontNum2", &C::FrontNum2);
    t.Field("FrontChar", &C::FrontChar);
    t.Field("RearCity", &C::RearCity);
    t.Field("RearNum", &C::RearNum);
    t.Field("RearNum2", &C::RearNum2);
    t.Field("RearChar", &C::RearChar);
    t.Field("DefaultPelak", &C::DefaultPelak);
    t.Field("FrontPelak", &C::FrontPelak);
    t.Field("RearPelak", &C::RearPelak);
}

} // namespace kestrion

// The car rig record: on each car model's root, the parts of that model the garage changes
// (paint materials, rim sets, wheels, body-kit variants, steering stages, plate texts and plate
// objects). Plain references set by the scene, in this order; no behaviour of its own.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/vehicle/WheelCollider.h"

#include <memory>
#include <vector>

namespace kestrion {

class CarSportiManager : public engine::Component {
    KES_COMPONENT(CarSportiManager, engine::Component)

public:
    using Objects = std::vector<engine::Ref<engine::GameObject>>;

    std::shared_ptr<engine::Material> CarBodyDefault; // factory body colour in "_BaseColor"
    std::shared_ptr<engine::Material> CarBody;        // live body paint
    std::shared_ptr<engine::Material> RimColor;       // live rim paint
    std::shared_ptr<engine::Material> RimColorDefault;
    std::shared_ptr<engine::Material> FlagMaterial; // main texture: the flag picture
    std::shared_ptr<engine::Material> WindowColor;  // live window tint
    // Rim set k + 1 is rim style k; entry i is that style's rim on wheel i (4 each).
    Objects Rim1, Rim2, Rim3, Rim4, Rim5, Rim6, Rim7, Rim8, Rim9, Rim10, Rim11, Rim12, Rim13, Rim14;
    Objects FrontWheel;                                // 2
    Objects RearWheel;                                 // 2
    Objects FrontBumpers;                              // 15
    Objects RearBumpers;                               // 10
    Objects SideSkirt;                                 // 10
    Objects RoofBox;                                   // 11
    Objects LightBar;                                  // 6
    engine::Ref<vehicle::WheelCollider> FrontWheelCol; // no operation reads them
    engine::Ref<vehicle::WheelCollider> RearWheelCol;
    std::vector<float> SteerAngle; // steering assistance strength per steering stage
    engine::Ref<engine::TextMesh> FrontCity, FrontNum, FrontNum2, FrontChar;
    engine::Ref<engine::TextMesh> RearCity, RearNum, RearNum2, RearChar;
    engine::Ref<engine::GameObject> DefaultPelak;
    engine::Ref<engine::GameObject> FrontPelak;
    engine::Ref<engine::GameObject> RearPelak;
};

} // namespace kestrion

// Water thrown up by a car's wheels: while a wheel runs through standing water, a sheet of
// spray out to its side and a plume behind it, growing with the car's speed; none on dry
// ground or at a crawl. The spray's parts are made the first time a wheel meets water.
#pragma once

#include "platform/engine/Component.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/vehicle/CarController.h"

#include <array>
#include <memory>

namespace vehicle {

class WheelSpray : public engine::Component {
    KES_COMPONENT(WheelSpray, engine::Component)

public:
    engine::Ref<CarController> car; // the controller on this object when empty
    float fullSprayKmh = 40;        // the spray is at its fullest from this speed on

    // How much spray a wheel throws now: 0 none .. 1 at its fullest.
    float Strength(int slot) const { return strength_[slot]; }

    void LateUpdate() override;

private:
    void MakeParts();

    std::array<float, 4> strength_{};
    std::array<engine::GameObject*, 4> parts_{};
    std::shared_ptr<engine::Mesh> mesh_;
    std::shared_ptr<engine::Material> material_;
};

} // namespace vehicle

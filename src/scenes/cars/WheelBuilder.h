// Tyres and the fourteen rim styles. Their meshes are unit-sized and shared by every car; each
// wheel scales them to its own tyre width and radii. A visual wheel carries its tyre and one
// child per rim style, style 0 shown; the wheel's own scale is left at one for the garage's
// width setting.
#pragma once

#include "platform/engine/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

#include <map>
#include <memory>
#include <vector>

namespace scenes {

inline constexpr int kRimStyleCount = 14;

class WheelLibrary {
public:
    WheelLibrary();
    const std::shared_ptr<engine::Mesh>& Rim(int style) const { return rims_.at(style); }
    // A tyre whose opening is `rimShare` of its radius; tyres of one share are one mesh.
    std::shared_ptr<engine::Mesh> Tyre(float rimShare);

private:
    std::vector<std::shared_ptr<engine::Mesh>> rims_;
    std::map<int, std::shared_ptr<engine::Mesh>> tyres_; // by share in hundredths
};

struct WheelLook {
    float radius = 0.37f, width = 0.27f, rimRadius = 0.22f; // metres
    std::shared_ptr<engine::Material> tyre, rim;
};

// Puts the tyre and the rim styles on a visual wheel (x is its axle, +x outwards on the right
// side); returns the rim objects by style.
std::vector<engine::GameObject*> DressWheel(engine::GameObject& wheel, bool leftSide,
                                            const WheelLook& look, WheelLibrary& library);

} // namespace scenes

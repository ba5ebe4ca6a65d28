// The body-kit styles: each a drawing of one variant in a reference frame, in metres:
//   bumpers:  the body's face at z = 0, outwards +z, the bumper's middle at y = 0, 1.9 wide;
//   skirts:   both sides at x = +-0.95, the floor at y = 0, one unit long from z = -0.5 to 0.5;
//   roof:     the roof top at y = 0, its middle at z = 0 (boxes) or its front edge (light
//             bars), 1.3 wide, boxes 1.6 long.
// The body-kit builder scales them to each car's width, wheel gap and roof.
#pragma once

#include "platform/render/Mesh.h"

#include <functional>
#include <memory>
#include <vector>

namespace scenes {

inline constexpr float kBumperWidthM = 1.9f;
inline constexpr float kSkirtHalfWidthM = 0.95f;
inline constexpr float kRoofHalfWidthM = 0.65f;
inline constexpr float kRoofLengthM = 1.6f;

// One style's geometry by the material it is drawn with; any of them may be empty.
struct KitPiece {
    std::shared_ptr<engine::Mesh> paint, trim, lamp;
};

// A style being drawn: its meshes appear as they are first used.
class KitDraft {
public:
    engine::Mesh& paint() { return Get(paint_, "KitPaint"); }
    engine::Mesh& trim() { return Get(trim_, "KitTrim"); }
    engine::Mesh& lamp() { return Get(lamp_, "KitLamp"); }
    KitPiece Done();

private:
    static engine::Mesh& Get(std::shared_ptr<engine::Mesh>& mesh, const char* name);
    std::shared_ptr<engine::Mesh> paint_, trim_, lamp_;
};

// An empty style draws nothing: variant 0 of the bumpers and skirts, whose place the car's
// stock part takes, and the "none" of roof boxes and light bars.
using KitStyle = std::function<void(KitDraft&)>;

std::vector<KitStyle> StockBumperStyles(); // by StockBumper
std::vector<KitStyle> FrontBumperStyles(); // 15
std::vector<KitStyle> RearBumperStyles();  // 10
std::vector<KitStyle> StockSkirtStyles();  // by StockSkirt
std::vector<KitStyle> SideSkirtStyles();   // 10
std::vector<KitStyle> RoofBoxStyles();     // 11
std::vector<KitStyle> LightBarStyles();    // 6

} // namespace scenes

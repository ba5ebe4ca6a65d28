// The rim styles as data, one generator for all of them, and the tyre's turned section.
// Rim units: the bead seat (where the tyre sits) at radius 1, the width from x = -0.5 to 0.5,
// the face toward +x. Vertex colours darken the rim paint where it should read as shadow.
#include "scenes/cars/WheelBuilder.h"

#include "platform/render/MeshRenderer.h"
#include "scenes/cars/CarShapes.h"
#include "scenes/cars/CarTones.h"

#include <cmath>
#include <string>

namespace scenes {

using namespace carshapes;

namespace {

// MakeRim reads `disc` and `spokes` independently, so a style could have both. `pairs` is tested
// before `forked` and wins if both are set, and forked spokes ignore the twist.
struct RimStyle {
    int spokes = 0;
    float spokeWidth = 0.2f;
    float twistDegrees = 0; // turbine blades
    bool pairs = false;     // spokes two by two
    bool forked = false;    // each spoke splits into a Y
    bool disc = false;      // a solid face
    int holes = 0;
    float holeSize = 0.14f, holeRadius = 0.6f;
    bool beadlock = false; // a bolted outer ring
    // Moves the face inward by 0.6 of this value: 0.1 puts it at x = 0.36, 0.8 at x = -0.06.
    float dish = 0.1f;     // how deep the face sits, 0..1
    float hubRadius = 0.26f;
    int lugs = 5;
    bool dome = false;
};

// The position in this table is the style's index, and the object names count from 1, so
// reordering changes which rim a number means. Fields left out keep their defaults: the second
// entry has dish 0.1 and 5 lugs. Designated initialisers must follow the order of the struct's
// fields.
const RimStyle kStyles[kRimStyleCount] = {
    {.disc = true, .holes = 6, .holeSize = 0.1f, .holeRadius = 0.56f, .dish = 0.3f},   // steel
    {.spokes = 5, .spokeWidth = 0.24f},                                                // five
    {.spokes = 6, .spokeWidth = 0.17f, .dish = 0.2f, .lugs = 6},                       // six
    {.spokes = 10, .spokeWidth = 0.07f, .dish = 0.05f, .hubRadius = 0.2f},             // fine
    {.spokes = 8, .spokeWidth = 0.12f, .beadlock = true, .dish = 0.25f, .lugs = 8},    // beadlock
    {.disc = true, .holes = 5, .holeSize = 0.16f, .holeRadius = 0.52f, .dish = 0.8f},  // deep dish
    {.spokes = 14, .spokeWidth = 0.05f, .dish = 0.12f, .hubRadius = 0.3f},             // mesh
    {.spokes = 5, .spokeWidth = 0.08f, .pairs = true},                                 // split
    {.spokes = 10, .spokeWidth = 0.14f, .twistDegrees = 38, .hubRadius = 0.22f},       // turbine
    {.spokes = 3, .spokeWidth = 0.42f, .dish = 0.15f, .hubRadius = 0.32f, .lugs = 6},  // three
    {.disc = true, .holes = 8, .holeSize = 0.13f, .holeRadius = 0.62f, .dish = 0.18f}, // modular
    {.disc = true,
     .holes = 12,
     .holeSize = 0.06f,
     .holeRadius = 0.8f,
     .dish = 0.02f,
     .hubRadius = 0.55f,
     .lugs = 0,
     .dome = true},                                                   // classic
    {.spokes = 5, .spokeWidth = 0.1f, .forked = true, .dish = 0.14f}, // Y
    {.disc = true,
     .holes = 4,
     .holeSize = 0.3f,
     .holeRadius = 0.56f,
     .dish = 0.45f,
     .hubRadius = 0.3f,
     .lugs = 8}, // monster
};

constexpr int kRimSides = 12;
// The lip lies 0.04 inside the tyre's edge at 0.5, so the sidewall stands slightly proud of the
// rim.
constexpr float kLipX = 0.46f;
constexpr Color kInside{0.45f, 0.45f, 0.47f};
constexpr Color kShadow{0.06f, 0.06f, 0.06f};
constexpr Color kNut{0.55f, 0.55f, 0.57f};

// The angle is in radians, 0 pointing up (+y) and growing toward +z. That matches a turn about +x,
// so boxes placed here can be rotated by the same angle once it is in degrees.
Vector3 Polar(float x, float radius, float angle) {
    return {x, radius * std::cos(angle), radius * std::sin(angle)};
}

// A bar in the rim's face from one (radius, angle) point to another.
void Spoke(Mesh& mesh, float x, Vector2 from, Vector2 to, float width, float twistDegrees) {
    Vector3 a = Polar(x, from.x, from.y), b = Polar(x, to.x, to.y);
    Vector3 d = b - a;
    float length = d.Length();
    // The box is built with its length along y, so this is the turn about x that lays it along
    // `d`. A spoke pointing to +z gives atan2(1, 0), 90 degrees.
    float angle = std::atan2(d.z, d.y) * engine::kRad2Deg;
    // The right-hand factor acts first: the blade twists about its own length while still upright,
    // and is then swung into place. Swapping them would tilt it out of the face.
    Quaternion turn = Quaternion::AngleAxis(angle, Vector3::Right()) *
                      Quaternion::AngleAxis(twistDegrees, Vector3::Up());
    // The back and both ends are left out, since the ends run into the hub and under the lip.
    Box(mesh, (a + b) * 0.5f, {0.07f, length, width}, Color::White(), turn, kPosX | kPosZ | kNegZ);
}

std::shared_ptr<Mesh> MakeRim(const RimStyle& s, int index) {
    auto mesh = NewMesh("Rim" + std::to_string(index + 1));
    float faceX = kLipX - 0.04f - s.dish * 0.6f;
    // The walk goes toward -x, which puts the outside on the axis side. Listing the points the
    // other way would make the barrel face outward.
    Lathe(*mesh, {{0.44f, 0.97f}, {-0.44f, 0.97f}}, kRimSides, kInside); // barrel, seen inside
    Lathe(*mesh, {{kLipX, 1.f}, {kLipX, 0.86f}}, kRimSides, Color::White());
    if (s.dish > 0.05f) Lathe(*mesh, {{kLipX, 0.86f}, {faceX, 0.83f}}, kRimSides, kInside);

    // Disc styles have no spokes, and the floor of 1 keeps this from dividing by zero.
    const float step = 2 * engine::kPi / static_cast<float>(std::max(s.spokes, 1));
    if (s.disc) {
        Lathe(*mesh, {{faceX, 0.84f}, {faceX, s.hubRadius}}, kRimSides, Color::White());
        for (int k = 0; k < s.holes; ++k) {
            float angle = 2 * engine::kPi * static_cast<float>(k) / static_cast<float>(s.holes);
            Quaternion turn = Quaternion::AngleAxis(angle * engine::kRad2Deg, Vector3::Right());
            // The holes are dark squares laid just in front of the disc, not openings, so only
            // their front face is needed.
            Box(*mesh, Polar(faceX + 0.006f, s.holeRadius, angle), {0.01f, s.holeSize, s.holeSize},
                kShadow, turn, kPosX);
        }
    }
    for (int k = 0; k < s.spokes; ++k) {
        float angle = step * static_cast<float>(k);
        // Half the spoke's 0.07 thickness, so an untwisted spoke has its back on the face plane.
        float x = faceX + 0.035f;
        if (s.pairs) {
            // The two spokes of a pair spread outward, from 0.05 radians either side of the centre
            // line at the hub to 0.14 at the rim.
            for (float side : {-1.f, 1.f})
                Spoke(*mesh, x, {s.hubRadius * 0.9f, angle + side * 0.05f},
                      {0.87f, angle + side * 0.14f}, s.spokeWidth, s.twistDegrees);
        } else if (s.forked) {
            // The stem runs to radius 0.55 while the arms start at 0.5, and this overlap hides the
            // joint of the Y.
            Spoke(*mesh, x, {s.hubRadius * 0.9f, angle}, {0.55f, angle}, s.spokeWidth * 1.4f, 0);
            for (float side : {-1.f, 1.f})
                Spoke(*mesh, x, {0.5f, angle}, {0.87f, angle + side * 0.22f}, s.spokeWidth, 0);
        } else {
            Spoke(*mesh, x, {s.hubRadius * 0.9f, angle}, {0.87f, angle}, s.spokeWidth,
                  s.twistDegrees);
        }
    }
    if (s.beadlock)
        for (int k = 0; k < 12; ++k) {
            // Radius 0.93 is the middle of the lip, which spans 0.86 to 1.
            float angle = 2 * engine::kPi * static_cast<float>(k) / 12.f;
            Box(*mesh, Polar(kLipX + 0.006f, 0.93f, angle), {0.01f, 0.05f, 0.05f}, kShadow, {},
                kPosX);
        }
    // Both caps start at the hub radius, where a disc face ends, and close at radius 0 so no hole
    // is left in the centre.
    if (s.dome)
        Lathe(*mesh,
              {{faceX, s.hubRadius}, {faceX + 0.09f, s.hubRadius * 0.7f}, {faceX + 0.13f, 0}},
              kRimSides, Color::White());
    else
        Lathe(*mesh,
              {{faceX, s.hubRadius}, {faceX + 0.06f, s.hubRadius * 0.85f}, {faceX + 0.09f, 0}}, 8,
              Color::White());
    // The nuts' fronts reach faceX + 0.083, ahead of the plain cap, which is near 0.07 at that
    // radius. The dome is near 0.097 there and would cover them; the one domed style has no lugs.
    for (int k = 0; k < s.lugs; ++k) {
        float angle = 2 * engine::kPi * static_cast<float>(k) / static_cast<float>(s.lugs);
        Box(*mesh, Polar(faceX + 0.078f, s.hubRadius * 0.58f, angle), {0.01f, 0.06f, 0.06f}, kNut,
            {}, kPosX);
    }
    Finish(*mesh);
    return mesh;
}

} // namespace

// Rims are built up front in table order, so a rim's place in the list is its style. Tyres are
// made on demand.
WheelLibrary::WheelLibrary() {
    for (int i = 0; i < kRimStyleCount; ++i)
        rims_.push_back(MakeRim(kStyles[i], i));
}

std::shared_ptr<engine::Mesh> WheelLibrary::Tyre(float rimShare) {
    // Shares are rounded to whole percents so that near-equal wheels use one mesh: 0.727 and 0.731
    // both give key 73.
    int key = static_cast<int>(std::lround(rimShare * 100));
    auto& tyre = tyres_[key];
    if (!tyre) {
        // The bore comes from the key, not from `rimShare`, so the mesh does not depend on which
        // wheel asked first. It should stay below 0.84, where the shoulder begins, or the sidewall
        // folds back.
        float q = static_cast<float>(key) / 100.f;
        tyre = NewMesh("Tyre" + std::to_string(key));
        // Round the section so the outside faces out; the tread pictures run round it.
        Lathe(*tyre, {{-0.5f, q}, {-0.5f, 0.84f}, {-0.4f, 1}, {0.4f, 1}, {0.5f, 0.84f}, {0.5f, q}},
              14, Color::White(), 6);
        Finish(*tyre);
    }
    return tyre;
}

// The returned rims are in style order, with only the first one active, so a caller can switch
// styles by index.
std::vector<engine::GameObject*> DressWheel(engine::GameObject& wheel, bool leftSide,
                                            const WheelLook& look, WheelLibrary& library) {
    engine::GameObject& tyre = wheel.CreateChild("Tyre");
    tyre.transform().SetLocalScale({look.width, look.radius, look.radius});
    auto& tyreRenderer = tyre.AddComponent<engine::MeshRenderer>();
    // The tyre mesh has outer radius 1, so its bore is a share of it. Scaled by `radius`, the bore
    // lands back on the rim radius to within half a percent of the tyre's radius, which must not
    // be zero.
    tyreRenderer.mesh = library.Tyre(look.rimRadius / look.radius);
    tyreRenderer.SetMaterial(look.tyre);

    // Left wheels face the other way: a half turn about the upright keeps the face outside.
    Quaternion outward = leftSide ? Quaternion::Euler(0, 180, 0) : Quaternion{};
    std::vector<engine::GameObject*> rims;
    for (int style = 0; style < kRimStyleCount; ++style) {
        engine::GameObject& rim = wheel.CreateChild("Rim" + std::to_string(style + 1));
        // A rotation keeps the faces' winding, where a negative x scale would reverse it. The tyre
        // needs no turn because its section is the same on both sides.
        rim.transform().SetLocalRotation(outward);
        rim.transform().SetLocalScale({look.width, look.rimRadius, look.rimRadius});
        auto& renderer = rim.AddComponent<engine::MeshRenderer>();
        renderer.mesh = library.Rim(style);
        renderer.SetMaterial(look.rim);
        rim.SetActive(style == 0);
        rims.push_back(&rim);
    }
    return rims;
}

} // namespace scenes
